#pragma once
// The lists of variables a selector shows: the project's common variables,
// the stage's, or the eight of a character.
#include <cstdint>

enum class eVarList : uint8_t { kCommon, kStage, kChara };
