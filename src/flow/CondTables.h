#pragma once
// The fixed tables that give the numbers of flows and conditions their
// meaning: timings, condition kinds, comparison words, distance axes, target
// words, situations. All texts are Shift-JIS.
#include <cstdint>
#include <string>

#include "text/TextTable.h"

// Trigger timings (m_Timing of cEdFlow); the ones code branches on.
enum eTiming : uint8_t {
    kTimingAlways = 0,
    kTimingDied = 3,
    kTimingBeforeStageStart = 18,
    kTimingByFlowOperation = 19,
    kTimingCount = 20,
};

const text::cTextTable& TimingTexts();

// The note shown under a flow's command list for its timing (a single blank
// for the timings that need none).
const std::string& TimingNote(int timing);

// m_CondMode of a flow.
const text::cTextTable& CondModeTexts();

// The kind chooser "条件": kinds 0 (empty) .. 7.
const text::cTextTable& CondKindTexts();

// Comparison words (m_Op) of a condition kind; empty for kind 0 and unknown kinds.
const text::cTextTable& CompareWords(int condKind);

// Axes of a distance condition (m_Direction).
const text::cTextTable& DistanceAxes();

// Whose list a condition or command is in: the first target word is "自分"
// in a character's lists and "主人公" in an item's.
enum eTargetWording { kWordingChara = 0, kWordingItem = 1 };
const text::cTextTable& TargetWords(eTargetWording wording);

// How many target words a condition kind offers (situations have no system target).
int TargetChoiceCount(int condKind);

// Situations of kind 6 (m_Status).
const text::cTextTable& SituationTexts();

// Flow IDs 0 "-", 1..26 "A".."Z", and groups 0 "-", 1..26 "a".."z".
std::string FlowIdText(int id);
std::string FlowGroupText(int group);
