/*
 * Keeps a key condition consistent: each Change function stores one edit, then ApplyValueRules
 * pads the key list and clamps the press times.
 */
#include "flow/KeyCondEdit.h"

#include <algorithm>

namespace keycond {
namespace {

int16_t Clamped(int value, cond::cValueRange range) {
    return static_cast<int16_t>(std::clamp(value, range.min, range.max));
}

}  // namespace

cEdKeyCond NewKeyCond() {
    cEdKeyCond k;
    // A fresh record holds 0 for both press times; the rules raise them to 1.
    ApplyValueRules(k);
    return k;
}

bool PressTimesEnabled(const cEdKeyCond& k) { return !k.m_AnyLength; }

cond::cValueRange PressMinRange() { return {1, kPressTimeMax}; }

cond::cValueRange PressMaxRange(const cEdKeyCond& k) {
    // Clamping the stored minimum keeps the range from turning upside down, which std::clamp
    // requires.
    return {std::clamp<int>(k.m_PressMin, 1, kPressTimeMax), kPressTimeMax};
}

void ApplyValueRules(cEdKeyCond& k) {
    // A short key list (an old or damaged file) reads as ignored keys.
    if (k.m_Keys.size() < static_cast<std::size_t>(kKeyCount)) k.m_Keys.resize(kKeyCount, kKeyIgnored);
    if (!PressTimesEnabled(k)) return;
    k.m_PressMin = Clamped(k.m_PressMin, PressMinRange());
    // Must follow the minimum's clamp, since this range starts there: 50～20 becomes 50～50.
    k.m_PressMax = Clamped(k.m_PressMax, PressMaxRange(k));
}

void ChangePressMin(cEdKeyCond& k, int value) {
    k.m_PressMin = Clamped(value, PressMinRange());
    ApplyValueRules(k);
}

void ChangePressMax(cEdKeyCond& k, int value) {
    k.m_PressMax = Clamped(value, PressMaxRange(k));
    ApplyValueRules(k);
}

void ChangeAnyLength(cEdKeyCond& k, bool bOn) {
    k.m_AnyLength = bOn ? 1 : 0;
    ApplyValueRules(k);
}

}  // namespace keycond
