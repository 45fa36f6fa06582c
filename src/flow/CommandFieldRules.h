#pragma once
// How a command dialog's number, text and record rows show and store their
// values: the box's range and step, the scale between what a box shows and
// what the command stores, a text's limits, and the previews of music and
// sounds.
#include <cstdint>
#include <string>

#include "controls/TextField.h"
#include "controls/ValueEdit.h"
#include "flow/CommandParamsLayout.h"

class cEdCommand;

namespace cmd {

// A number row's box for the command's current values: a tenths row shows
// one decimal (its range in tenths divided by ten, step 0.1), a formation or
// movement-type parameter the range of its slot, any other its own range.
ctl::cValueRange FieldValueRange(const cEdCommand& c, const cFieldRow& row);

// What a number row's box shows of the stored value, and what it stores for a
// number shown (rounded to the nearest stored unit).
double ShownFieldValue(const cEdCommand& c, const cFieldRow& row);
int32_t StoredFieldValue(const cFieldRow& row, double shown);

// The label of a number row: a parameter slot's own while the slot is used.
std::string FieldLabel(const cEdCommand& c, const cFieldRow& row);  // Shift-JIS

// kMessageText and kCodeText rows: what the text box takes.
ctl::cTextLimits FieldTextLimits(const cFieldRow& row);

// What a record row plays: "再生" beside a BGM choice, a sound played when
// one is chosen.
enum class eFieldPreview : uint8_t { kNone, kPlayButton, kPlayOnChoice };
eFieldPreview FieldPreviewOf(const cFieldRow& row);

// The BGM preview loops when the command's "ループ再生" (parameter 1) is on.
bool BgmPreviewLoops(const cEdCommand& c);

}  // namespace cmd
