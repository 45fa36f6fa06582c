#pragma once
// Shift-JIS (code page 932) text as the data files hold it, and its conversion
// to and from UTF-8 for the screen, the file system and the command-line tool.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool IsSjisLeadByte(unsigned char c);

// True for a byte that may follow a lead byte (0x40-0x7E, 0x80-0xFC).
bool IsSjisTrailByte(unsigned char c);

// Bytes taken by the character that starts at pos: 2 for a lead byte followed by
// a valid trail byte, otherwise 1 (a lone or broken lead byte counts as one).
std::size_t SjisCharLength(std::string_view s, std::size_t pos);

// Number of characters in s, counting each lead/trail pair once.
std::size_t SjisCharCount(std::string_view s);

// Largest length <= maxBytes that does not split a double-byte character.
std::size_t SjisCutLength(std::string_view s, std::size_t maxBytes);

// Converts CP932 bytes to UTF-8. Never fails: every byte or pair that CP932 does
// not define (lone 0x80, 0xA0, 0xFD-0xFF, a lead byte without a valid trail,
// an unassigned pair) becomes U+FFFD, so damaged text is shown, not dropped.
std::string SjisToUtf8(std::string_view sjis);

// Converts UTF-8 to CP932. Returns nothing when the text is not valid UTF-8 or
// holds a character CP932 cannot represent; such text must not reach a file.
std::optional<std::string> Utf8ToSjis(std::string_view utf8);

// The first character of `utf8` that CP932 cannot hold (U+FFFD for bytes
// that are not UTF-8); nothing when the whole text converts.
std::optional<char32_t> FirstCharNotInSjis(std::string_view utf8);

// For literals in the sources that are known to be representable ("なし").
std::string Sjis(std::string_view utf8Literal);

}  // namespace text
