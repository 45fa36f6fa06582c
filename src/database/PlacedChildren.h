#pragma once
// What block, character and item records write behind their fields: the cell
// the stage writer last saved them from, then their inheritance flags and
// appearance conditions. A character puts its held item's ordinal between the
// two; each record's own children follow the conditions.
#include "flow/FlowListLimits.h"
#include "persist/ByteStream.h"
#include "persist/JsonWriter.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

template <class T>
void LoadCell(T& object, cReader& in) {
    object.cellX = in.U16();
    object.cellY = in.U16();
}

template <class T>
void SaveCell(const T& object, cWriter& out) {
    out.U16(object.cellX);
    out.U16(object.cellY);
}

template <class T>
void DumpCell(const T& object, cJsonWriter& out) {
    out.Key("cellX");
    out.Int(object.cellX);
    out.Key("cellY");
    out.Int(object.cellY);
}

template <class T>
void LoadInheritAndConds(T& object, cReader& in) {
    object.m_bbInherit.Load(in);
    LoadVector(object.m_Conds, in, kCondListLimit);
}

template <class T>
void SaveInheritAndConds(T& object, cWriter& out) {
    object.m_bbInherit.Save(out);
    SaveVector(object.m_Conds, out);
}

template <class T>
void DumpInheritAndConds(T& object, cJsonWriter& out) {
    out.Key("inherit");
    object.m_bbInherit.Dump(out);
    out.Key("conds");
    DumpVector(object.m_Conds, out);
}

// Two empty objects are equal whatever else they hold; others when their
// flags, conditions, the record's own `children` and fields all match.
template <class T, class... Child>
bool PlacedEqual(const T& a, const T& b, Child T::*... children) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    return a.m_bbInherit == b.m_bbInherit && a.m_Conds == b.m_Conds && ((a.*children == b.*children) && ...) &&
           const_cast<T&>(a).EqualFields(const_cast<T&>(b)) == 1;
}
