/*
 * Turns the text of a number box into a value and back while it is being typed. ParseValueText
 * cleans the text, reads it and holds the value inside the member type; the edit, leave, spin and
 * apply functions start from that parse and then clamp to the dialog's own range. Only
 * EditValueText lets unfinished input stand, so a value short of the range may stay in the box
 * until one of the others settles it.
 */
#include "controls/ValueEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ctl {
namespace {

struct cLimits {
    double low, high;
};

cLimits TypeLimits(eValueType type) {
    switch (type) {
        case eValueType::kInt8:
            return {-128, 127};
        case eValueType::kUInt8:
            return {0, 255};
        case eValueType::kInt16:
            return {-32768, 32767};
        case eValueType::kUInt16:
            return {0, 65535};
        case eValueType::kInt32:
            return {-2147483648.0, 2147483647.0};
        case eValueType::kUInt32:
            return {0, 4294967295.0};
        case eValueType::kFloat:
            return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        case eValueType::kDouble:
            break;
    }
    return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, a '-' in front and any '.'; everything else goes.
std::string Clean(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The '-' test uses the position in the raw text, so " -5" gives "5".
        if (IsDigit(c) || c == '.' || (c == '-' && i == 0)) out += c;
    }
    return out;
}

double ReadInteger(const std::string& digits) {
    // Read wide so that every unsigned 32-bit value can be typed.
    return static_cast<double>(std::strtoll(digits.c_str(), nullptr, 10));
}

double RoundToDecimals(double value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::strtod(buffer, nullptr);
}

double ClampToRange(const cValueRange& valueRange, double value) {
    // When min lies above max this gives min, where std::clamp would be undefined.
    return std::max(valueRange.min, std::min(valueRange.max, value));
}

// Between zero and the range, on its side: more digits move the value toward it.
bool ShortOfRange(const cValueRange& valueRange, const cParsedValue& p) {
    // In a -120..-30 box "-9" falls short and may still become "-90", while "9" lies on the wrong
    // side and does not count.
    const bool negative = !p.cleaned.empty() && p.cleaned[0] == '-';
    return negative ? p.value > valueRange.max : p.value < valueRange.min;
}

// The text a value is shown with when nothing typed stands in its place.
cValueText Shown(const cValueRange& valueRange, double value) {
    return {FormatValue(valueRange, ClampToRange(valueRange, value)), {}, false};
}

}  // namespace

int StepDecimals(double step) {
    const int needed = std::snprintf(nullptr, 0, "%.10f", step);
    if (needed <= 0 || needed >= 1024) return 0;
    std::string text(static_cast<std::size_t>(needed), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.10f", step);
    // 0.05 prints as "0.0500000000", whose eight trailing zeros leave 2 decimals. Stopping at 10
    // keeps the count from passing the point.
    int zeros = 0;
    while (zeros < 10 && text[text.size() - 1 - static_cast<std::size_t>(zeros)] == '0') ++zeros;
    return 10 - zeros;
}

int cValueRange::Decimals() const { return IsFloating() ? StepDecimals(step) : 0; }

double cValueRange::EmptyValue() const { return std::max(min, 0.0); }

cParsedValue ParseValueText(const cValueRange& valueRange, std::string_view text) {
    cParsedValue p;
    p.cleaned = Clean(text);
    if (p.cleaned.empty()) {
        p.bEmpty = true;
        p.value = valueRange.EmptyValue();
        return p;
    }
    const cLimits limits = TypeLimits(valueRange.type);
    if (valueRange.IsFloating()) {
        p.value = RoundToDecimals(std::strtod(p.cleaned.c_str(), nullptr), valueRange.Decimals());
        // A digit string too large for a double reads as infinity; the clamp makes it finite
        // again.
        p.value = std::clamp(p.value, limits.low, limits.high);
        // Kept even when rounding changed the value: with a step of 0.1, "0.26" stays in the box
        // while the value is 0.3.
        p.typed = p.cleaned;
        return p;
    }
    const double v = ReadInteger(p.cleaned);
    if (p.cleaned == "-") {
        // The value is 0 here and would show as "0", losing the sign before a digit can follow it.
        p.typed = "-";
    } else if (p.cleaned[0] == '-' && ReadInteger(p.cleaned.substr(1)) == v) {
        p.typed = "-" + FormatValue(valueRange, v);  // "-0" while a negative number is being typed
    }
    p.value = std::clamp(v, limits.low, limits.high);
    if (p.value != v) p.typed.clear();
    return p;
}

std::string FormatValue(const cValueRange& valueRange, double value) {
    char buffer[400];
    if (valueRange.IsFloating()) {
        std::snprintf(buffer, sizeof buffer, "%.*f", valueRange.Decimals(), value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    }
    return buffer;
}

cValueText ShowValue(const cValueRange& valueRange, double value) { return Shown(valueRange, value); }

cValueText EditValueText(const cValueRange& valueRange, std::string_view newText) {
    const cParsedValue p = ParseValueText(valueRange, newText);
    if (p.bEmpty) return {p.cleaned, {}, true};
    const double clamped = ClampToRange(valueRange, p.value);
    // "9" on the way to "90" in a 30..120 box: more digits can still reach the
    // range, so the text waits for them; leaving the box or applying settles it.
    if (clamped != p.value && ShortOfRange(valueRange, p)) return {p.cleaned, p.typed, false};
    if (clamped != p.value) return Shown(valueRange, clamped);
    // Has to come after the range tests: a floating box sets typed for every text that is not
    // empty, so numbers beyond the limits would otherwise stay.
    if (!p.typed.empty()) return {p.typed, p.typed, false};
    return Shown(valueRange, p.value);
}

cValueText LeaveValueText(const cValueRange& valueRange, const cValueText& box) {
    return Shown(valueRange, ParseValueText(valueRange, box.text).value);
}

cValueText SpinValueText(const cValueRange& valueRange, const cValueText& box, int steps) {
    // The sum is formatted to the step's decimals, so binary error does not build up over repeated
    // steps. One step up from "9" in a 30..120 box gives 10, which is then raised to 30.
    return Shown(valueRange, ParseValueText(valueRange, box.text).value + valueRange.step * steps);
}

double ValueToApply(const cValueRange& valueRange, const cValueText& box) {
    const cLimits limits = TypeLimits(valueRange.type);
    // The type's limits come last: a min above the type's greatest value would otherwise carry the
    // result out of it.
    return std::clamp(ClampToRange(valueRange, ParseValueText(valueRange, box.text).value), limits.low, limits.high);
}

std::string TypedValueChars(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (IsDigit(static_cast<char>(c)) || c == '-' || c == '.') out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // The bytes EF BC 95 give U+FF15 and so '5'. A three-byte sequence cut short by the end of
        // the text adds nothing.
        if (len == 3 && i + 3 <= utf8.size()) {
            const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            if (cp >= 0xFF10 && cp <= 0xFF19) out += static_cast<char>('0' + (cp - 0xFF10));
            if (cp == 0xFF0D || cp == 0x2212) out += '-';  // full-width hyphen-minus, minus sign
            if (cp == 0xFF0E) out += '.';
        }
        i += len;
    }
    return out;
}

}  // namespace ctl
