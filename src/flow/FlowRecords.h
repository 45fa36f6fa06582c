#pragma once
// cEdFlow: one flow of a character's behaviour (or of an item's "フローの変更"):
// a trigger timing, basic conditions, key conditions and the commands the
// game runs when the flow fires.
#include <cstdint>
#include <vector>

#include "flow/CommandRecord.h"
#include "flow/CondRecord.h"
#include "flow/KeyCond.h"
#include "persist/Record.h"

// m_CondMode: how the basic conditions combine.
enum eCondMode : uint8_t { kCondsAll = 0, kCondsAny = 1 };

inline constexpr int kFlowIdCount = 27;  // 0 none, 1..26 "A".."Z" (groups "a".."z")

class cEdFlow : public cRecordOf<cEdFlow> {
public:
    uint8_t m_ID = 0;
    uint8_t m_Group = 0;  // only for timing 0, see SetTiming
    uint8_t m_TestPlayOnly = 0;
    uint8_t m_CondMode = kCondsAll;
    uint8_t m_CondLatch = 0;
    uint8_t m_Timing = 0;
    uint8_t m_KeyTolerance = 3;  // 0..10
    uint8_t m_AllowHoldRepeat = 0;

    std::vector<cEdCond> m_Conds;
    std::vector<cEdKeyCond> m_KeyConds;
    std::vector<cEdCommand> m_Commands;

    // Chooses the timing; the group applies only to timing 0, so any other
    // timing clears it.
    void SetTiming(int timing);
    // Whether the group selector is usable for the current timing.
    bool GroupSelectable() const;

    // True when the flow has no conditions, key conditions or commands; the
    // owner drops such flows when it loads and saves its list.
    bool IsEmpty() const { return m_Conds.empty() && m_KeyConds.empty() && m_Commands.empty(); }

    void Normalise() { NormaliseCommands(m_Commands); }

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    friend bool operator==(const cEdFlow& a, const cEdFlow& b);

private:
    void Migrate(int version);
};

// Drops every flow whose three lists are all empty.
void RemoveEmptyFlows(std::vector<cEdFlow>& flows);
