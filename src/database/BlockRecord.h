#pragma once
// cEdBlock: a cell-sized piece of scenery. The same record is a common
// palette entry, a stage palette entry, a block placed in a stage cell and the
// project's template for new blocks; graphic 0 marks an empty entry or cell.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/InheritFlags.h"
#include "database/PlacedObject.h"
#include "flow/CondRecord.h"
#include "persist/Record.h"

inline constexpr std::size_t kBlockGroupCount = 11;

// m_BlockType
enum eBlockType : uint8_t { kBlockPassable = 0, kBlockSolid = 1, kBlockDeadly = 2 };

// m_ImmuneFaction value for "なし"; 0..7 are real factions.
inline constexpr uint8_t kNoFaction = 255;

class cEdBlock : public cRecordOf<cEdBlock> {
public:
    // Members are grouped by size so that the three records of every stage
    // cell stay small; the file order is RegisterFields'.
    std::string m_Name;
    std::vector<cEdCond> m_Conds;  // appearance conditions
    cInheritFlags<kBlockGroupCount> m_bbInherit;

    int32_t m_ActionX = 0;  // -999..999
    uint16_t paletteIndex = 0;
    uint16_t graphic = 0;  // 1..119; 0 = empty
    uint16_t m_Frame = 0;
    uint16_t m_MarkNumber = 0;
    uint16_t m_ItemIndex = 0;
    uint16_t cellX = 0;  // cell the stage writer last saved it from
    uint16_t cellY = 0;
    uint8_t inheritSource = kInheritNone;
    uint8_t m_AppearJudge = 0;  // 0 all conditions, 1 any condition
    uint8_t m_AppearLatch = 0;
    uint8_t graphicKind = kSheetBlock;
    uint8_t m_InFront = 0;
    uint8_t m_Transparent = 0;
    uint8_t m_MarkMode = 0;
    uint8_t m_BlockType = kBlockSolid;
    uint8_t m_ImmuneFaction = kNoFaction;
    uint8_t m_Action = 0;
    uint8_t m_ItemSource = kInheritNone;  // palette of the item obtained from the block
    uint8_t m_NoSummon = 0;

    bool IsEmpty() const { return graphic == 0; }

    // The record's own consistency rules, run at the end of Load and before
    // Save: an empty block neither collides nor resists summoning.
    void Validate();

    // The obtained item beyond its palette's item list: no item.
    void RepairPaletteRefs();

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Two empty blocks are equal whatever else they hold.
    friend bool operator==(const cEdBlock& a, const cEdBlock& b);
};
