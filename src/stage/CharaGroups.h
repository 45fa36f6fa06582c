#pragma once
// The character group numbers a stage uses, for the group information window.
#include <array>

#include "stage/Stage.h"

inline constexpr int kCharaGroupNumbers = 60;

// Group g is used when a character of the stage's layer has a group and its
// number is g.
std::array<bool, kCharaGroupNumbers> UsedCharaGroups(const cEdStage& stage);
