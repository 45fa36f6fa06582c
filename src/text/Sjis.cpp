/*
 * Converts between CP932 and UTF-8 with iconv and measures CP932 text in characters and bytes.
 * Reading is lenient and writing strict: SjisToUtf8 works in pieces cut by SjisCharLength and
 * marks those that fail, while Utf8ToSjis gives up the whole text, after which FirstCharNotInSjis
 * can name the culprit. The converters are local to each thread, so no iconv state is shared
 * between threads.
 */
#include "text/Sjis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace text {
namespace {

// One conversion descriptor per direction, opened on first use. iconv keeps
// shift state between calls, so every conversion starts with a reset.
class cConverter {
public:
    cConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        // iconv_open reports failure as -1, not null. Throwing here means the destructor does not
        // run on that value.
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~cConverter() { iconv_close(m_cd); }
    // A copy would close the same descriptor a second time.
    cConverter(const cConverter&) = delete;
    cConverter& operator=(const cConverter&) = delete;

    // Converts one piece; false when the input holds an invalid or unmappable sequence.
    bool Convert(std::string_view in, std::string& out) {
        // Clears whatever state an earlier conversion left, including one that stopped at a bad
        // sequence.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            // Appended before the result is checked, because a full buffer (E2BIG) still holds
            // good output and the loop goes on with the rest. After a real failure `out` keeps the
            // part already converted, so callers must discard it.
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        // A call without input writes out anything the descriptor still holds back.
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

cConverter& FromSjis() {
    thread_local cConverter conv("UTF-8", "CP932");
    return conv;
}

cConverter& ToSjis() {
    thread_local cConverter conv("CP932", "UTF-8");
    return conv;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool IsSjisTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

std::size_t SjisCharLength(std::string_view s, std::size_t pos) {
    if (pos + 1 < s.size() && IsSjisLeadByte(static_cast<unsigned char>(s[pos])) &&
        IsSjisTrailByte(static_cast<unsigned char>(s[pos + 1]))) {
        return 2;
    }
    return 1;
}

std::size_t SjisCharCount(std::string_view s) {
    std::size_t count = 0;
    // Steps by whole characters, since a trail byte can have the value of an ASCII character or of
    // a lead byte.
    for (std::size_t pos = 0; pos < s.size(); pos += SjisCharLength(s, pos)) ++count;
    return count;
}

std::size_t SjisCutLength(std::string_view s, std::size_t maxBytes) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t next = pos + SjisCharLength(s, pos);
        // With two double-byte characters and maxBytes 3, the second would end at 4, so the result
        // is 2.
        if (next > maxBytes) break;
        pos = next;
    }
    return pos;
}

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    // Two bytes usually become three. This is only a starting size, as half-width katakana grow
    // from one byte to three.
    out.reserve(sjis.size() * 3 / 2);
    // Plain ASCII runs are copied as they are; everything else goes through
    // iconv one character at a time so that one bad byte spoils only itself.
    std::size_t pos = 0;
    while (pos < sjis.size()) {
        unsigned char c = static_cast<unsigned char>(sjis[pos]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++pos;
            continue;
        }
        std::size_t len = SjisCharLength(sjis, pos);
        std::string piece;
        // A conversion that gives no output is treated as a failure too, so no character vanishes
        // unmarked.
        if (FromSjis().Convert(sjis.substr(pos, len), piece) && !piece.empty()) {
            out += piece;
        } else {
            out += kReplacement;
        }
        pos += len;
    }
    return out;
}

std::optional<std::string> Utf8ToSjis(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    if (!ToSjis().Convert(utf8, out)) return std::nullopt;
    return out;
}

std::optional<char32_t> FirstCharNotInSjis(std::string_view utf8) {
    std::string scratch;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[pos]);
        // The first byte gives the length: 0x41 one, 0xC3 two, 0xE3 three, 0xF0 four. Bytes that
        // cannot start a character are sorted out once the conversion fails.
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string_view piece = utf8.substr(pos, len);
        scratch.clear();
        if (!ToSjis().Convert(piece, scratch)) {
            if (piece.size() < len || c < 0xC2 || c > 0xF4) return U'\uFFFD';
            char32_t cp = c & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
            // Each further byte adds six bits: C3 A9 starts as 0x03 and becomes 0x03 << 6 | 0x29 =
            // 0xE9.
            for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(piece[i]) & 0x3Fu);
            return cp;
        }
        pos += len;
    }
    return std::nullopt;
}

std::string Sjis(std::string_view utf8Literal) {
    auto converted = Utf8ToSjis(utf8Literal);
    if (!converted) throw std::invalid_argument("text literal not representable in CP932");
    return *converted;
}

}  // namespace text
