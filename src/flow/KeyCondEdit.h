#pragma once
// The rules of the key-condition dialog "キー条件": one selector of key
// states per key (KeyTables.h), the press times and the combination mode.
#include "flow/CondEdit.h"
#include "flow/KeyCond.h"

namespace keycond {

inline constexpr int kPressTimeMax = 999;  // 1/60 s

// A key condition as the dialog starts it: no key chosen, and press times at
// the least the fields can show.
cEdKeyCond NewKeyCond();

// The press-time fields are used only while "1～∞" is off.
bool PressTimesEnabled(const cEdKeyCond& k);

// The shortest time is 1..999; the longest from the shortest's current value.
cond::cValueRange PressMinRange();
cond::cValueRange PressMaxRange(const cEdKeyCond& k);

// Gives a short key list a state for every key (ignored), and keeps the
// press times inside their ranges while they are in use; with "1～∞" on they
// stay as stored. Run when the dialog opens and after each change.
void ApplyValueRules(cEdKeyCond& k);

// Values chosen in the dialog, then the value rules.
void ChangePressMin(cEdKeyCond& k, int value);
void ChangePressMax(cEdKeyCond& k, int value);
void ChangeAnyLength(cEdKeyCond& k, bool bOn);

}  // namespace keycond
