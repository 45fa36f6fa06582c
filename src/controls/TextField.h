#pragma once
// The text box of names, file names, statements and messages, as a pure
// function from (text, selection, what the user did) to (text, selection).
// Texts are held as they are stored: Shift-JIS bytes with "\r\n" line breaks;
// selections are byte offsets that never fall inside a double-byte character
// or between the two bytes of a line break.
#include <cstddef>
#include <string>
#include <string_view>

namespace ctl {

struct cTextLimits {
    int bufferSize = 4096;     // bytes with the terminating NUL (doubled when counting characters)
    int charsPerLine = 1024;   // a longer line carries its end over to the next line
    int maxLines = 32;         // an edit that leaves more lines is refused
    bool bCountChars = false;  // lengths in characters (a double-byte character is one), else in bytes

    // A one-line field of `n` characters (count) or `n` bytes.
    static cTextLimits SingleLine(int n, bool countChars);
    static cTextLimits MultiLine(bool countChars, int charsPerLine, int maxLines);

    // The most bytes the field keeps.
    std::size_t MaxBytes() const;
};

// A stored path (names of 12 or 20 characters are SingleLine(n, true)).
inline const cTextLimits kPathField = cTextLimits::SingleLine(260, false);

// The length of a piece of text as the limits count it: characters (a line
// feed counts nothing, a carriage return one) or bytes.
std::size_t TextMeasure(const cTextLimits& limits, std::string_view sjis);

// Line feeds plus one; 0 for an empty text.
int TextLines(std::string_view sjis);

struct cTextState {
    std::string text;  // Shift-JIS
    std::size_t selStart = 0;
    std::size_t selEnd = 0;  // the caret when equal to selStart

    bool operator==(const cTextState&) const = default;
};

enum class eTextKey {
    kInsert,     // typed, composed or pasted text replaces the selection (empty text: cut)
    kEnter,      // a line break replaces the selection
    kBackspace,  // the selection, else the character before the caret
    kDelete,     // the selection, else the character after the caret
};

struct cTextInput {
    eTextKey key = eTextKey::kInsert;
    std::string utf8;  // kInsert only; any line break form becomes "\r\n"
};

struct cTextEdit {
    cTextState state;
    std::string refusal;  // Shift-JIS; set when the input held characters the stored text cannot hold
};

// The field opened on a stored text: lines too long are wrapped, lines beyond
// the maximum and bytes beyond the buffer are left out; the caret at the start.
cTextState OpenTextField(const cTextLimits& limits, std::string_view stored);

// One user action on the accepted state. A refused action gives the accepted
// state back unchanged.
cTextEdit EditTextField(const cTextLimits& limits, const cTextState& accepted, const cTextInput& input);

// The same rules for a text the widget changed by itself (undo, drag and
// drop): the changed text is settled against the accepted one.
cTextState SettleTextField(const cTextLimits& limits, const cTextState& accepted, cTextState changed,
                           bool backspace = false);

// Positions for the widget, which shows "\r\n" as one character: the number of
// characters before a byte offset, and the byte offset of a character position.
std::size_t CharsBeforeOffset(std::string_view sjis, std::size_t offset);
std::size_t OffsetOfChars(std::string_view sjis, std::size_t chars);

}  // namespace ctl
