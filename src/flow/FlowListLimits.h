#pragma once
// The most entries each list of the flow editor reaches (its rows allow 1..999
// flows, 0..99 basic and key conditions, 0..999 commands; an item's effects and
// the conditions of placed objects use the same rows).
#include "persist/RecordVector.h"

inline constexpr uint32_t kFlowListLimit = EditedListLimit(0, 999);
inline constexpr uint32_t kCondListLimit = EditedListLimit(0, 99);
inline constexpr uint32_t kKeyCondListLimit = EditedListLimit(0, 99);
inline constexpr uint32_t kCommandListLimit = EditedListLimit(0, 999);
