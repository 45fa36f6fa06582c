#pragma once
// What block, character and item records share as palette entries, placed
// objects and project templates: cPlacedObject holds the common members,
// registers the common fields and reads and writes the common children.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "flow/CondRecord.h"
#include "flow/FlowListLimits.h"
#include "persist/ByteStream.h"
#include "persist/InheritFlags.h"
#include "persist/JsonWriter.h"
#include "persist/Record.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/SampleSheets.h"  // the sheets graphicKind chooses from

// inheritSource: where the flagged groups are taken from.
enum eInheritSource : uint8_t { kInheritNone = 0, kInheritCommon = 1, kInheritStage = 2 };

inline constexpr uint16_t kMaxGraphic = 119;

// Before version 219 the shot sheet was numbered from 0, so shot 0 of an old
// file is shot 1 now.
inline void MigrateShotGraphic(int version, uint8_t graphicKind, uint16_t& graphic) {
    if (version < 219 && graphicKind == kSheetShot) {
        graphic = graphic + 1 > kMaxGraphic ? kMaxGraphic : static_cast<uint16_t>(graphic + 1);
    }
}

// "巨大化" stores the linear scale 1..10; 0 (damaged or very old data) means 1.
inline void RepairGiant(uint8_t& giant) {
    if (giant == 0) giant = 1;
}

// Base of cEdBlock, cEdChara and cEdItem (through cRecordOf): `Groups`
// inheritance groups, graphics from `Sheet` by default. Every stage cell holds
// one record of each, so the members are grouped by size to keep them small;
// the file order is the records' RegisterFields.
template <std::size_t Groups, eSampleSheet Sheet>
class cPlacedObject : public cRecord {
public:
    std::string m_Name;
    std::vector<cEdCond> m_Conds;  // appearance conditions
    cInheritFlags<Groups> m_bbInherit;

    uint16_t paletteIndex = 0;
    uint16_t graphic = 0;  // 1..kMaxGraphic; 0 = empty
    uint16_t m_MarkNumber = 0;
    uint16_t cellX = 0;  // cell the stage writer last saved it from
    uint16_t cellY = 0;
    uint8_t inheritSource = kInheritNone;
    uint8_t m_AppearJudge = 0;  // 0 all conditions, 1 any condition
    uint8_t m_AppearLatch = 0;
    uint8_t graphicKind = Sheet;
    uint8_t m_Transparent = 0;
    uint8_t m_MarkMode = 0;

    bool IsEmpty() const { return graphic == 0; }

    // The record's own consistency rules, run at the end of Load and before
    // Save.
    virtual void Validate() = 0;
    // References to palette entries the stage does not have are mended.
    virtual void RepairPaletteRefs() = 0;

protected:
    // The fields every placed record stores in the same way; each record puts
    // them at its own places among its other fields.
    void RegisterHead() {  // the record's identity and appearance rule
        AddBytes(&inheritSource, 1, "inheritSource");
        AddWords(&paletteIndex, 1, "paletteIndex");
        AddString(&m_Name, "name");
        AddBytes(&m_AppearJudge, 1, "appearJudge");
        AddBytes(&m_AppearLatch, 1, "appearLatch");
    }
    void RegisterGraphic() {
        AddWords(&graphic, 1, "graphic");
        AddBytes(&graphicKind, 1, "graphicKind");
    }
    void RegisterMark() {
        AddBytes(&m_MarkMode, 1, "markMode");
        AddWords(&m_MarkNumber, 1, "markNumber");
    }

    // Behind the fields come the cell, then the inheritance flags and the
    // appearance conditions (a character puts its held item's ordinal between
    // the two); each record's own children follow the conditions.
    void LoadCell(cReader& in) {
        cellX = in.U16();
        cellY = in.U16();
    }
    void SaveCell(cWriter& out) const {
        out.U16(cellX);
        out.U16(cellY);
    }
    void DumpCell(cJsonWriter& out) const {
        out.Key("cellX");
        out.Int(cellX);
        out.Key("cellY");
        out.Int(cellY);
    }
    void LoadInheritAndConds(cReader& in) {
        m_bbInherit.Load(in);
        LoadVector(m_Conds, in, kCondListLimit);
    }
    void SaveInheritAndConds(cWriter& out) {
        m_bbInherit.Save(out);
        SaveVector(m_Conds, out);
    }
    void DumpInheritAndConds(cJsonWriter& out) {
        out.Key("inherit");
        m_bbInherit.Dump(out);
        out.Key("conds");
        DumpVector(m_Conds, out);
    }
};

// Two empty objects are equal whatever else they hold; others when their
// flags, conditions, the record's own `children` and fields all match.
template <class T, class... Child>
bool PlacedEqual(const T& a, const T& b, Child T::*... children) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    return a.m_bbInherit == b.m_bbInherit && a.m_Conds == b.m_Conds && ((a.*children == b.*children) && ...) &&
           const_cast<T&>(a).EqualFields(const_cast<T&>(b)) == 1;
}
