#pragma once
// cEdItem: a pick-up placed on the stage. Like cEdBlock it is a palette
// entry, a placed object and the project's template; taking it runs its
// effects, commands of the item command set.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/InheritFlags.h"
#include "database/PlacedObject.h"
#include "flow/CommandRecord.h"
#include "flow/CondRecord.h"
#include "flow/FlowRecords.h"
#include "persist/Record.h"
#include "persist/SharedList.h"

inline constexpr std::size_t kItemGroupCount = 13;

// m_PickupType
enum ePickupType : uint8_t { kPickupOnce = 0, kPickupAlways = 1, kPickupNever = 2 };

class cEdItem : public cRecordOf<cEdItem> {
public:
    // Members are grouped by size so that the three records of every stage
    // cell stay small; the file order is RegisterFields'.
    std::string m_Name;
    std::vector<cEdCond> m_Conds;       // appearance conditions
    cSharedList<cEdCommand> m_Effects;  // run in this order when the item is taken; copies share them
    cInheritFlags<kItemGroupCount> m_bbInherit;

    uint16_t paletteIndex = 0;
    int16_t m_OffsetX = 0;  // dots
    int16_t m_OffsetY = 0;
    uint16_t graphic = 0;  // 1..119; 0 = empty
    uint16_t m_Frame = 0;
    uint16_t m_MarkNumber = 0;
    uint16_t m_Sound = 0;  // Sound.dat, 0 = none
    uint16_t cellX = 0;    // cell the stage writer last saved it from
    uint16_t cellY = 0;
    uint8_t inheritSource = kInheritNone;
    uint8_t m_AppearJudge = 0;  // 0 all conditions, 1 any condition
    uint8_t m_AppearLatch = 0;
    uint8_t graphicKind = kSheetItem;
    uint8_t m_Z = 6;
    uint8_t m_Transparent = 0;
    uint8_t m_MarkMode = 0;
    uint8_t m_ShowAboveHead = 1;  // above the taker's head when taken
    uint8_t m_PickupType = kPickupOnce;
    uint8_t m_Giant = 1;  // linear scale 1..10

    bool IsEmpty() const { return graphic == 0; }

    // The record's own consistency rules, run at the end of Load and before
    // Save: giant at least 1, the sound within its list, the effects'
    // palette references repaired.
    void Validate();

    // Palette references of every effect command.
    void RepairPaletteRefs();

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Two empty items are equal whatever else they hold.
    friend bool operator==(const cEdItem& a, const cEdItem& b);
};
