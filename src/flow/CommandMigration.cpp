// Brings commands of older files to the current parameter layout. Kinds are
// compared as eCommandKind, so an item command meets the rule of its
// character kind, and the rules for kinds the item table lacks (movements,
// actions, flow operation) can only meet flow commands.
#include <algorithm>
#include <limits>

#include "flow/CommandRecord.h"
#include "flow/CondRecord.h"

namespace {

constexpr int32_t kLastGraphic = 119;

// Element access for the rules: an element the vector lacks reads as 0 and is
// not written, so a short vector from a damaged file cannot be overrun.
class cParams {
public:
    explicit cParams(std::vector<int32_t>& v) : m_v(v) {}
    int32_t Get(std::size_t i) const { return i < m_v.size() ? m_v[i] : 0; }
    void Set(std::size_t i, int32_t value) {
        if (i < m_v.size()) m_v[i] = value;
    }
    // One up, except at the top of the range, where a damaged value stays.
    void Increment(std::size_t i) {
        if (i < m_v.size() && m_v[i] < std::numeric_limits<int32_t>::max()) ++m_v[i];
    }
    void Resize(std::size_t n) { m_v.resize(n, 0); }
    // Shifts elements i.. one place towards the end (the last one falls off).
    void InsertAt(std::size_t i, int32_t value) {
        if (i >= m_v.size()) return;
        std::copy_backward(m_v.begin() + static_cast<long>(i), m_v.end() - 1, m_v.end());
        m_v[i] = value;
    }

private:
    std::vector<int32_t>& m_v;
};

// A character status was inserted after `above`: left status (element 4) of a
// status subject and right status (element 13) of a status operand move up.
void ShiftInsertedStatus(cParams& p, int above) {
    if (p.Get(0) == kSubjectStatus && p.Get(3) != kTargetSystem && p.Get(4) > above) p.Increment(4);
    if (p.Get(6) == kRhsStatus && p.Get(12) != kTargetSystem && p.Get(13) > above) p.Increment(13);
}

int32_t NextGraphic(int32_t graphic) { return graphic >= kLastGraphic ? kLastGraphic : graphic + 1; }

// Per kind, the version from which the rules below no longer set the length
// of the parameters (kept beside the rules).
struct cParamsResized {
    eCommandKind kind;
    int settledSince;
};
constexpr cParamsResized kParamsResized[] = {
    {kCmdStageClear, 145},      {kCmdPlayBgm, 166},     {kCmdSetTarget, 189},  {kCmdRunCharaEffect, 195},
    {kCmdRunScreenEffect, 195}, {kCmdSummonChara, 203}, {kCmdSummonItem, 203}, {kCmdFlowOp, 203},
    {kCmdShowPicture, 547},     {kCmdMessage, 556},
};

}  // namespace

int cEdCommand::ParamsSettledSince(eCommandKind kind) {
    for (const cParamsResized& resized : kParamsResized) {
        if (resized.kind == kind) return resized.settledSince;
    }
    return 0;
}

void cEdCommand::Migrate(int version) {
    const eCommandKind kind = Kind();
    const bool message = kind == kCmdMessage;
    const bool picture = kind == kCmdShowPicture;
    cParams p(m_Params);

    if (version <= 144 && kind == kCmdStageClear) p.Resize(5);
    if (version < 166 && kind == kCmdPlayBgm) {
        p.Resize(2);
        p.Set(1, 1);  // loop
    }
    if (version < 168 && kind == kCmdStatusOp) ShiftInsertedStatus(p, 9);
    if (version < 189 && kind == kCmdSetTarget) {
        p.Resize(10);
        p.InsertAt(2, 0);
    }
    if (version < 194 && picture) {
        p.Resize(14);
        p.InsertAt(6, 1);
    }
    if (version < 195 && (kind == kCmdRunCharaEffect || kind == kCmdRunScreenEffect)) {
        p.Resize(3);
        p.InsertAt(1, 0);
    }
    if (version < 203) {
        if (kind == kCmdSummonChara || kind == kCmdSummonItem) p.Resize(0);
        if (kind == kCmdFlowOp) p.Resize(3);
        if (kind == kCmdStatusOp) ShiftInsertedStatus(p, 4);
    }
    if (version < 210 && kind == kCmdStatusOp2 && p.Get(0) != kTargetSystem && p.Get(1) > 5) p.Increment(1);
    if (version < 219 && kind == kCmdChangeGraphic && p.Get(0) == 3) p.Set(1, NextGraphic(p.Get(1)));
    if (version < 220 && kind == kCmdShot && m_Shot) {
        m_Shot->m_Graphic = static_cast<int16_t>(NextGraphic(m_Shot->m_Graphic));
    }
    if (version < 514 && kind == kCmdChargeMove && m_Move) {
        m_Move->m_Angle = 0;
        m_Move->m_AnglePerClone = 0;
        m_Move->m_MirrorRotation = 1;
    }
    if (version <= 544) {
        if (message) {
            p.Resize(17);
            p.Set(10, 1);
        }
        if (picture) {
            p.Resize(14);
            p.Set(11, 0);
        }
    }
    // Screen-fixed messages are those at the screen centre or at screen coordinates.
    if (version < 546 && message) p.Set(10, p.Get(0) == 0 || p.Get(0) == 7 ? 1 : 0);
    if (version < 547) {
        if (message) {
            p.Resize(17);
            p.Set(11, 0);
            p.Set(12, 0);
            p.Set(13, 0);
            p.Set(14, 1);
            p.Set(15, 0);
        }
        if (picture) {
            p.Resize(14);
            p.Set(12, 0);
            p.Set(13, 0);
        }
    }
    if (version < 556 && message) {
        p.Resize(17);
        p.Set(16, 1);
    }
}
