#pragma once
// cEdItem: a pick-up placed on the stage. Like cEdBlock it is a palette
// entry, a placed object and the project's template; taking it runs its
// effects, commands of the item command set.
#include <cstdint>

#include "database/PlacedObject.h"
#include "flow/CommandRecord.h"
#include "persist/SharedList.h"

inline constexpr std::size_t kItemGroupCount = 13;

// m_PickupType
enum ePickupType : uint8_t { kPickupOnce = 0, kPickupAlways = 1, kPickupNever = 2 };

class cEdItem : public cRecordOf<cEdItem, cPlacedObject<kItemGroupCount, kSheetItem>> {
public:
    // Grouped by size after cPlacedObject's members; the file order is RegisterFields'.
    cSharedList<cEdCommand> m_Effects;  // run in this order when the item is taken; copies share them

    int16_t m_OffsetX = 0;  // dots
    int16_t m_OffsetY = 0;
    uint16_t m_Frame = 0;
    uint16_t m_Sound = 0;  // Sound.dat, 0 = none
    uint8_t m_Z = 6;
    uint8_t m_ShowAboveHead = 1;  // above the taker's head when taken
    uint8_t m_PickupType = kPickupOnce;
    uint8_t m_Giant = 1;  // linear scale 1..10

    // Giant at least 1, the sound within its list, the effects' palette
    // references repaired.
    void Validate() override;
    // Palette references of every effect command.
    void RepairPaletteRefs() override;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Two empty items are equal whatever else they hold.
    friend bool operator==(const cEdItem& a, const cEdItem& b);
};
