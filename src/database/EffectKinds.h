#pragma once
// What the five parameters of each character and screen effect kind mean:
// label, range and default per slot, and the kind's speed note. The effect
// pages show these and reset the parameters from them on a kind change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/EffectRecords.h"

// The character effect kind "色変化", whose fourth parameter is a palette colour.
inline constexpr int32_t kCharaEffectColourChange = 13;

struct cEffectParamSlot {
    std::string label;  // Shift-JIS; empty for a slot the kind does not use
    int32_t min = 0;
    int32_t max = 0;
    int32_t def = 0;

    bool Enabled() const { return !label.empty(); }
};

struct cEffectKind {
    std::string name;  // Shift-JIS
    std::string note;  // speed with and without Direct3D, two lines
    std::array<cEffectParamSlot, kEffectParamCount> paramSlots;
};

class cEffectKindTable {
public:
    explicit cEffectKindTable(std::vector<cEffectKind> kinds) : m_Kinds(std::move(kinds)) {}

    // Kind 0 (none) and unknown kinds have five unused slots.
    const cEffectKind& Kind(int32_t kind) const;
    // Kinds 1..KindCount(); the kind combo shows them in order, position p storing kind p+1.
    int32_t KindCount() const { return static_cast<int32_t>(m_Kinds.size()) - 1; }

private:
    std::vector<cEffectKind> m_Kinds;  // index = kind number
};

const cEffectKindTable& CharaEffectKinds();
const cEffectKindTable& ScrEffectKinds();

// The kind combo chose `kind`: a kind other than the one the record held resets
// the five parameters to that kind's defaults; the same kind keeps them.
void ChangeKind(cEdCharaEffect& effect, int32_t kind);
void ChangeKind(cEdScrEffect& effect, int32_t kind);
