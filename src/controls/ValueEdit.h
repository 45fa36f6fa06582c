#pragma once
// The number edit box of every dialog, as pure functions over its text: what
// a keystroke leaves in the box, what leaving the box or the up-down buttons
// show, and the value OK writes into the bound member. The widget keeps a
// cValueText per box and shows its `text`.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace ctl {

// The widths and signedness of the members a box can be bound to.
enum class eValueType : uint8_t { kInt8, kUInt8, kInt16, kUInt16, kInt32, kUInt32, kFloat, kDouble };

template <class T>
constexpr eValueType ValueTypeOf() {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a value box binds a number");
    if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8);
        return sizeof(T) == 4 ? eValueType::kFloat : eValueType::kDouble;
    } else {
        static_assert(sizeof(T) <= 4, "members are at most 32 bits wide");
        constexpr bool s = std::is_signed_v<T>;
        if constexpr (sizeof(T) == 1) return s ? eValueType::kInt8 : eValueType::kUInt8;
        if constexpr (sizeof(T) == 2) return s ? eValueType::kInt16 : eValueType::kUInt16;
        return s ? eValueType::kInt32 : eValueType::kUInt32;
    }
}

// A box: the member's type, the range the dialog allows and the up-down step.
// Every value of the member types is exact in a double.
struct cValueRange {
    eValueType type = eValueType::kInt32;
    double min = 0;
    double max = 0;
    double step = 1;

    bool IsFloating() const { return type == eValueType::kFloat || type == eValueType::kDouble; }
    // Decimals shown: those of the step for floating boxes, none otherwise.
    int Decimals() const;
    // What an empty box stands for: max(min, 0).
    double EmptyValue() const;

    bool operator==(const cValueRange&) const = default;
};

template <class T>
cValueRange RangeFor(double min, double max, double step = 1) {
    return {ValueTypeOf<T>(), min, max, step};
}

// The decimal places of an up-down step: 0.1 gives 1, 0.05 gives 2, 1.0 gives 0.
int StepDecimals(double step);

// The state of one box between two edits.
struct cValueText {
    std::string text;   // what the box shows (ASCII)
    std::string typed;  // input kept as typed because the value cannot show it ("-", "-0", "0.2")
    bool bEmpty = false;

    bool operator==(const cValueText&) const = default;
};

// What the box's text stands for: the digits, a leading '-' and any '.' are
// read, everything else is ignored; integers are held inside the member's
// own range. An empty text (or one without digits) gives EmptyValue().
struct cParsedValue {
    double value = 0;
    std::string cleaned;  // the text with the ignored characters removed
    std::string typed;
    bool bEmpty = false;
};
cParsedValue ParseValueText(const cValueRange& valueRange, std::string_view text);

// The value in the box's format ("%d", or with Decimals() places).
std::string FormatValue(const cValueRange& valueRange, double value);

// The box showing a value (opening the dialog, a refresh): held inside the range.
cValueText ShowValue(const cValueRange& valueRange, double value);

// After every edit of the text: a value beyond the range is replaced by the
// limit at once; a partly typed negative number or fraction stays as typed.
cValueText EditValueText(const cValueRange& valueRange, std::string_view newText);

// Focus lost: an empty box shows EmptyValue(), any other the value normalised.
cValueText LeaveValueText(const cValueRange& valueRange, const cValueText& box);

// The up-down buttons: `steps` steps up (negative: down) from the value shown,
// held inside the range.
cValueText SpinValueText(const cValueRange& valueRange, const cValueText& box, int steps);

// What OK writes into the member: the value shown, inside the range, also
// when the box still holds an unfinished entry such as a lone "-".
double ValueToApply(const cValueRange& valueRange, const cValueText& box);

// Characters typed or composed for a number box: ASCII and full-width digits,
// minus signs and full stops become '0'-'9', '-' and '.'; everything else is
// dropped. `utf8` is what the keyboard or the input method delivered.
std::string TypedValueChars(std::string_view utf8);

// Member access for bindings.
template <class T>
double ReadMember(const T& member) {
    return static_cast<double>(member);
}
// Held inside the member's own range, so that no conversion can overflow.
template <class T>
void WriteMember(T& member, double value) {
    if constexpr (std::is_integral_v<T>) {
        value = std::clamp(value, static_cast<double>(std::numeric_limits<T>::lowest()),
                           static_cast<double>(std::numeric_limits<T>::max()));
    }
    member = static_cast<T>(value);
}

}  // namespace ctl
