#include "flow/CondRecord.h"

#include "persist/DataVersion.h"

void cEdCond::RegisterFields(int version) {
    ClearFields();
    AddBytes(&m_Kind, 1, "kind");
    AddDwords(&m_Value, 1, "value");
    if (version >= 110) {
        AddDwords(&m_RandomMin, 1, "randomMin");
        AddDwords(&m_RandomMax, 1, "randomMax");
        AddBytes(&m_Target, 1, "target");
        AddBytes(&m_Status, 1, "status");
        AddBytes(&m_SubjectType, 1, "subjectType");
        AddBytes(&m_VarScope, 1, "varScope");
        AddWords(&m_Number, 1, "number");
        AddBytes(&m_RhsType, 1, "rhsType");
        AddBytes(&m_RhsTarget, 1, "rhsTarget");
        AddBytes(&m_RhsStatus, 1, "rhsStatus");
        AddBytes(&m_RhsVarScope, 1, "rhsVarScope");
        AddWords(&m_RhsNumber, 1, "rhsNumber");
    } else {
        AddWords(&m_OldWords[0], 1, "oldWord1");
        AddWords(&m_OldWords[1], 1, "oldWord2");
    }
    AddBytes(&m_Op, 1, "op");
    if (version >= 43) AddBytes(&m_Percent, 1, "percent");
    AddBytes(&m_Direction, 1, "direction");
}

void cEdCond::Load(cReader& in) {
    cRecord::Load(in);
    if (LoadVersion() < kDataVersion) Migrate(LoadVersion());
}

namespace {

// Status numbers at or above `from` moved up by one when a status was inserted
// there; only character statuses (not the system's) and only status subjects.
void ShiftInsertedStatus(cEdCond& c, int from) {
    if (c.m_SubjectType == kSubjectStatus && c.m_Target != kTargetSystem && c.m_Status >= from) ++c.m_Status;
    if (c.m_RhsType == kRhsStatus && c.m_RhsTarget != kTargetSystem && c.m_RhsStatus >= from) ++c.m_RhsStatus;
}

}  // namespace

void cEdCond::Migrate(int version) {
    // Two kinds were inserted at 5; an old 5 is a distance condition.
    if (version < 160 && m_Kind >= 5) m_Kind += 2;
    // The sense of "standing on a block" was inverted.
    if (version <= 160 && m_Kind == kCondSituation && m_Status == 2) m_Op ^= 1;
    if (version < 168 && m_Kind == kCondStatus) ShiftInsertedStatus(*this, 10);
    if (version < 203 && m_Kind == kCondStatus) ShiftInsertedStatus(*this, 5);
    if (version < 210 && m_Kind == kCondStateFlag && m_Target != kTargetSystem && m_Status >= 6) ++m_Status;
}

bool operator==(const cEdCond& a, const cEdCond& b) {
    return const_cast<cEdCond&>(a).EqualFields(const_cast<cEdCond&>(b)) == 1;
}
