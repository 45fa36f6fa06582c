#pragma once
// cEdCond: one basic condition of a flow; also the element of the condition
// lists of blocks, characters and items.
#include <cstdint>

#include "persist/Record.h"

// Condition kinds (m_Kind).
enum eCondKind : uint8_t {
    kCondNone = 0,
    kCondCommonVar = 1,
    kCondStageVar = 2,
    kCondCharaVar = 3,
    kCondStatus = 4,
    kCondStateFlag = 5,  // "ステータス条件2"
    kCondSituation = 6,  // "ステータス条件3"
    kCondDistance = 7,
    kCondKindCount = 8,
};

// Whose status a condition or status command reads (m_Target, m_RhsTarget).
enum eStatusTarget : uint8_t { kTargetSelf = 0, kTargetTarget = 1, kTargetSystem = 2 };

// The subject of a status condition (m_SubjectType).
enum eSubjectType : uint8_t { kSubjectStatus = 0, kSubjectVariable = 1 };

// What the subject is compared with (m_RhsType).
enum eRhsType : uint8_t { kRhsConstant = 0, kRhsRandom = 1, kRhsStatus = 2, kRhsVariable = 3 };

class cEdCond : public cRecordOf<cEdCond> {
public:
    uint8_t m_Kind = kCondNone;
    uint8_t m_SubjectType = kSubjectStatus;
    uint8_t m_VarScope = 0;  // 0 common, 1 stage
    uint8_t m_Target = kTargetSelf;
    uint8_t m_Status = 0;
    int16_t m_Number = 0;
    uint8_t m_RhsType = kRhsConstant;
    int32_t m_Value = 0;
    int32_t m_RandomMin = 0;
    int32_t m_RandomMax = 0;
    uint8_t m_RhsTarget = kTargetSelf;
    uint8_t m_RhsStatus = 0;
    uint8_t m_RhsVarScope = 0;
    int16_t m_RhsNumber = 0;
    uint8_t m_Op = 0;
    uint8_t m_Percent = 0;
    uint8_t m_Direction = 0;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;

    friend bool operator==(const cEdCond& a, const cEdCond& b);

private:
    void Migrate(int version);

    // Files before version 110 carry two words here that nothing uses; they
    // are read into this scratch space and never written.
    uint16_t m_OldWords[2] = {0, 0};
};
