#pragma once
// The fixed vocabulary of the statement language: operators, objects and
// status names. Names are ASCII and compared exactly (case-sensitive).
#include <cstdint>
#include <optional>
#include <string_view>

namespace code {

enum class eOperator : uint8_t { kAssign, kAdd, kSubtract, kMultiply, kDivide, kRemainder };

// Evaluation order: level 0 first ("*", "/", "%"), then 1 ("+", "-"), then 2 ("=").
inline constexpr int kOperatorLevels = 3;
int OperatorLevel(eOperator op);
std::string_view OperatorText(eOperator op);
std::optional<eOperator> FindOperator(std::string_view token);

// "my", "tg", "pl", "sys": what may stand before a "." in front of a name.
bool IsObjectName(std::string_view token);

// Character statuses ("hp", "v1".."v8", ...) and system statuses ("time", ...).
bool IsStatusName(std::string_view token);

// Common and stage variables: any token whose first character is "C" or "S".
bool IsVariableName(std::string_view token);

}  // namespace code
