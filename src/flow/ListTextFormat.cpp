/*
 * Formats list texts in two passes, first measuring the result and then writing it, so length has
 * no fixed limit.
 */
#include "flow/ListTextFormat.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "text/Sjis.h"

std::string SjisTextf(const char* utf8Format, ...) {
    // No double-byte character of Shift-JIS holds a '%' byte, so the
    // converted format is still a valid printf format.
    const std::string format = text::Sjis(utf8Format);
    va_list args;
    va_start(args, utf8Format);
    // Measuring uses up an argument list, so it works on a copy and leaves args for the writing
    // pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), measure);
    va_end(measure);
    std::string out;
    // An empty result or a formatting error (negative length) gives an empty string.
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format.c_str(), args);
        out.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    return out;
}

std::string ThreeDigits(long long n) {
    char digits[32];
    // Negating as unsigned avoids overflow for the lowest long long.
    std::snprintf(digits, sizeof digits, "%03llu",
                  n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    return (n < 0 ? "-" : "") + std::string(digits);
}
