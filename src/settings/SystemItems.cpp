/*
 * Reads, writes and dumps the small records that the system settings keep in lists; plain fields
 * are registered by version, and a ranking stores its item flags as a vector after them.
 */
#include "settings/SystemItems.h"

#include "persist/DataVersion.h"
#include "persist/PlainVector.h"

namespace {
// RegisterFields and Load share this bound, so a file either holds the field or gets the value set
// in Load.
constexpr int kShowNumberSince = 204;
}

void cEdStatusItem::RegisterFields(int version) {
    ClearFields();
    AddDwords(&m_Show, 1, "show");
    AddDwords(&m_ShowSymbol, 1, "showSymbol");
    AddString(&m_Text, "text");
    AddDwords(&m_MaxDigits, 1, "maxDigits");
    if (version >= kShowNumberSince) AddDwords(&m_ShowNumber, 1, "showNumber");
}

// Older files get 1 here, whereas a new item starts with 0.
void cEdStatusItem::Load(cReader& in) {
    cRecord::Load(in);
    if (LoadVersion() < kShowNumberSince) m_ShowNumber = 1;
}

void cEdRanking::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_On, 1, "on");
}

// The limit stops more than five flags; a shorter list is accepted here and padded with zeros by
// cEdSystem's FillToFullSize.
void cEdRanking::Load(cReader& in) {
    cRecord::Load(in);
    LoadPlainVector(m_Items, in, kRankingItemCount);
}

void cEdRanking::Save(cWriter& out) {
    cRecord::Save(out);
    SavePlainVector(m_Items, out);
}

void cEdRanking::DumpChildren(cJsonWriter& out) {
    out.Key("items");
    DumpPlainVector(m_Items, out);
}

void cEdMenuItem::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Show, 1, "show");
    AddString(&m_Text, "text");
}

// Both defaults are registered whatever m_Kind says, so the layout is the same for number and text
// entries.
void cEdIniEntry::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Kind, 1, "kind");
    AddString(&m_Key, "key");
    AddDwords(&m_NumberDefault, 1, "numberDefault");
    AddString(&m_TextDefault, "textDefault");
}
