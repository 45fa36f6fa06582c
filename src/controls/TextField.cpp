/*
 * Applies user edits to a Shift-JIS text under line, width and byte limits, as pure functions that
 * return a new state. EditTextField builds the changed text and hands it to SettleTextField, which
 * wraps over-long lines and returns either the result or the accepted state whole. OpenTextField
 * wraps a stored text the same way but cuts what does not fit instead of refusing it. Offsets are
 * bytes and move in units (a line break, a double-byte character or one byte), and Wrap shifts the
 * selection along with the text.
 */
#include "controls/TextField.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "text/Sjis.h"

namespace ctl {
namespace {

constexpr std::string_view kBreak = "\r\n";

// Bytes of the unit at pos: a line break, a double-byte character or one byte.
std::size_t UnitLength(std::string_view s, std::size_t pos) {
    if (s.substr(pos, 2) == kBreak) return 2;
    return text::SjisCharLength(s, pos);
}

// The unit boundary at or after `offset` (clamped to the end).
std::size_t Snap(std::string_view s, std::size_t offset) {
    std::size_t pos = 0;
    while (pos < s.size() && pos < offset) pos += UnitLength(s, pos);
    return std::min(pos, s.size());
}

std::size_t PreviousUnit(std::string_view s, std::size_t offset) {
    // A Shift-JIS trail byte can look like an ASCII one, so the start of the last unit is found by
    // walking from the front, not by stepping back.
    std::size_t pos = 0, previous = 0;
    while (pos < offset) {
        previous = pos;
        pos += UnitLength(s, pos);
    }
    return previous;
}

// Longest prefix, at character boundaries, whose measure is at most `limit`.
std::size_t FitLength(const cTextLimits& limits, std::string_view line, std::size_t limit) {
    std::size_t pos = 0, measure = 0;
    while (pos < line.size()) {
        const std::size_t len = text::SjisCharLength(line, pos);
        // Must count as TextMeasure does, or Wrap would cut at a different place than its own test
        // assumes.
        const std::size_t add = limits.bCountChars ? (line[pos] == '\n' ? 0 : 1) : len;
        if (measure + add > limit) break;
        measure += add;
        pos += len;
    }
    return pos;
}

struct cSelection {
    std::size_t start, end;
};

void Insert(std::string& t, cSelection& sel, std::size_t point, std::string_view piece) {
    t.insert(point, piece);
    for (std::size_t* p : {&sel.start, &sel.end}) {
        // A caret exactly at the point moves behind the piece, so when a line is wrapped there it
        // lands at the front of the next line.
        if (*p >= point) *p += piece.size();
    }
}

void Erase(std::string& t, cSelection& sel, std::size_t point, std::size_t count) {
    t.erase(point, count);
    for (std::size_t* p : {&sel.start, &sel.end}) {
        if (*p > point) *p = *p >= point + count ? *p - count : point;
    }
}

// Carries the end of every over-long line to the front of the next line (or
// to a new last line), line by line, as far as the line limit reaches.
void Wrap(const cTextLimits& limits, std::string& t, cSelection& sel) {
    const auto limit = static_cast<std::size_t>(limits.charsPerLine);
    std::size_t lineStart = 0;
    for (int line = 0; line < limits.maxLines; ++line) {
        std::size_t lineEnd = std::min(t.find('\r', lineStart), t.size());
        const std::string_view content = std::string_view(t).substr(lineStart, lineEnd - lineStart);
        // With a limit of 4, "abcdef\r\ngh" becomes "abcd\r\nef\r\ngh" and, once the old break is
        // erased, "abcd\r\nefgh"; the next turn measures "efgh". The view in content must not be
        // read after Insert has changed t.
        if (TextMeasure(limits, content) > limit) {
            const std::size_t point = lineStart + FitLength(limits, content, limit);
            Insert(t, sel, point, kBreak);
            const std::size_t oldBreak = t.find(kBreak, point + kBreak.size());
            if (oldBreak != std::string::npos) Erase(t, sel, oldBreak, kBreak.size());
            lineEnd = point;
        }
        if (lineEnd >= t.size()) return;
        lineStart = lineEnd + (t.compare(lineEnd, 2, kBreak) == 0 ? 2 : 1);
    }
}

// The first `lines` lines of t.
void KeepLines(std::string& t, int lines) {
    std::size_t pos = 0;
    for (int i = 0; i < lines; ++i) {
        pos = t.find('\n', pos);
        if (pos == std::string::npos) return;
        ++pos;
    }
    // Cut in front of the break that ends the last kept line.
    std::size_t cut = pos - 1;
    // Keeping two lines of "ab\r\ncd\r\nef": pos is 8, cut goes from 7 to 6, and "ab\r\ncd"
    // remains. The line count must be at least 1, so that pos stands behind a line feed.
    if (cut > 0 && t[cut - 1] == '\r') --cut;
    t.erase(cut);
}

cTextState Make(const std::string& t, cSelection sel) { return {t, Snap(t, sel.start), Snap(t, sel.end)}; }

std::string NormaliseBreaks(std::string_view s) {
    std::string out;
    // Going byte by byte is enough, as a Shift-JIS trail byte is never '\r' or '\n'.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            out += kBreak;
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string RefusalText(char32_t c) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "この文字は入力できません（U+%04X）。\nデータファイルに保存できる文字ではありません。",
                  static_cast<unsigned>(c));
    return text::Sjis(buffer);
}

}  // namespace

cTextLimits cTextLimits::SingleLine(int n, bool countChars) { return {n + 1, countChars ? n : 1024, 1, countChars}; }

cTextLimits cTextLimits::MultiLine(bool countChars, int charsPerLine, int maxLines) {
    return {4096, charsPerLine > 0 ? charsPerLine : 1024, maxLines > 0 ? maxLines : 32, countChars};
}

std::size_t cTextLimits::MaxBytes() const {
    const auto buffer = static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 4096);
    // A 12-character field has a bufferSize of 13 and so keeps 24 bytes, room for 12 double-byte
    // characters; counted in bytes, 261 keeps 260.
    return bCountChars ? 2 * buffer - 2 : buffer - 1;
}

std::size_t TextMeasure(const cTextLimits& limits, std::string_view sjis) {
    if (!limits.bCountChars) return sjis.size();
    std::size_t measure = 0;
    for (std::size_t pos = 0; pos < sjis.size(); pos += text::SjisCharLength(sjis, pos)) {
        if (sjis[pos] != '\n') ++measure;
    }
    return measure;
}

int TextLines(std::string_view sjis) {
    return sjis.empty() ? 0 : static_cast<int>(std::count(sjis.begin(), sjis.end(), '\n')) + 1;
}

cTextState OpenTextField(const cTextLimits& limits, std::string_view stored) {
    std::string t(stored.substr(0, text::SjisCutLength(stored, limits.MaxBytes())));
    cSelection sel{0, 0};
    Wrap(limits, t, sel);
    if (TextLines(t) > limits.maxLines) KeepLines(t, limits.maxLines);
    // The breaks the wrapping added count against the buffer too.
    t.resize(text::SjisCutLength(t, limits.MaxBytes()));
    // The byte cut may fall between the two bytes of a break; a '\r' left alone at the end is
    // dropped.
    if (!t.empty() && t.back() == '\r') t.pop_back();
    return Make(t, sel);
}

cTextState SettleTextField(const cTextLimits& limits, const cTextState& accepted, cTextState changed, bool backspace) {
    std::string& t = changed.text;
    cSelection sel{Snap(t, changed.selStart), Snap(t, changed.selEnd)};

    // Backspace at the start of a line must not join it to a line that is
    // already full (the break in front of that line counts one).
    if (backspace && sel.start == sel.end && accepted.text.size() == t.size() + 2 &&
        TextLines(t) < TextLines(accepted.text)) {
        // Both texts agree up to the caret, so this head ends with the line above the removed
        // break. The measured part starts at the '\r' in front of that line, if there is one:
        // counting characters with a limit of 4, "\r\nabc" measures 4 and the join is refused.
        const std::string_view head = std::string_view(accepted.text).substr(0, sel.start);
        const std::size_t cr = head.rfind('\r');
        const std::string_view above = cr == std::string_view::npos ? head : head.substr(cr);
        if (TextMeasure(limits, above) >= static_cast<std::size_t>(limits.charsPerLine)) return accepted;
    }
    // Wrapping comes before the tests because it can add a line: a one-line field with a limit of
    // 4 turns "abcde" into two lines, and the edit is refused.
    Wrap(limits, t, sel);
    if (TextLines(t) > limits.maxLines || t.size() > limits.MaxBytes()) return accepted;
    return Make(t, sel);
}

cTextEdit EditTextField(const cTextLimits& limits, const cTextState& accepted, const cTextInput& input) {
    const std::string& t = accepted.text;
    std::size_t a = Snap(t, std::min(accepted.selStart, accepted.selEnd));
    std::size_t b = Snap(t, std::max(accepted.selStart, accepted.selEnd));
    std::string piece;
    switch (input.key) {
        case eTextKey::kInsert: {
            // The conversion below is dereferenced at once, so characters without a Shift-JIS form
            // must be turned away first.
            if (const std::optional<char32_t> bad = text::FirstCharNotInSjis(input.utf8)) {
                return {accepted, RefusalText(*bad)};
            }
            piece = NormaliseBreaks(*text::Utf8ToSjis(input.utf8));
            break;
        }
        case eTextKey::kEnter:
            piece = kBreak;
            break;
        case eTextKey::kBackspace:
            if (a == b) {
                if (a == 0) return {accepted, {}};
                a = PreviousUnit(t, a);
            }
            break;
        case eTextKey::kDelete:
            if (a == b) {
                if (a == t.size()) return {accepted, {}};
                b = a + UnitLength(t, a);
            }
            break;
    }
    // Deleting leaves the piece empty, so the caret stands where the removed bytes began.
    const std::size_t caret = a + piece.size();
    cTextState changed{t.substr(0, a) + piece + t.substr(b), caret, caret};
    return {SettleTextField(limits, accepted, std::move(changed), input.key == eTextKey::kBackspace), {}};
}

std::size_t CharsBeforeOffset(std::string_view sjis, std::size_t offset) {
    std::size_t chars = 0;
    // An offset inside a unit counts that unit. In "ab\r\nc" offset 4 gives 3, and OffsetOfChars
    // turns 3 back into 4.
    for (std::size_t pos = 0; pos < sjis.size() && pos < offset; pos += UnitLength(sjis, pos)) ++chars;
    return chars;
}

std::size_t OffsetOfChars(std::string_view sjis, std::size_t chars) {
    std::size_t pos = 0;
    for (; pos < sjis.size() && chars > 0; --chars) pos += UnitLength(sjis, pos);
    return pos;
}

}  // namespace ctl
