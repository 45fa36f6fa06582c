#include "flow/KeyCond.h"

#include <limits>

#include "persist/ByteStream.h"
#include "persist/JsonWriter.h"

void cEdKeyCond::RegisterFields(int /*version*/) {
    ClearFields();
    AddBytes(&m_ReplaceForwardBack, 1, "replaceForwardBack");
    AddWords(&m_PressMin, 1, "pressMin");
    AddWords(&m_PressMax, 1, "pressMax");
    AddBytes(&m_AnyLength, 1, "anyLength");
    AddBytes(&m_KeyMode, 1, "keyMode");
}

void cEdKeyCond::Load(cReader& in) {
    cRecord::Load(in);
    uint32_t n = in.U32();
    // A key costs only its own stored byte, so the bytes left bound the list.
    if (!in.CheckCount(n, std::numeric_limits<uint32_t>::max(), 1, 1)) return;
    m_Keys.assign(n, kKeyIgnored);
    in.Read(m_Keys.data(), n);
    // Every reader indexes all keys; a short list gets the missing ones as
    // "ignored", and surplus bytes are kept so nothing stored is lost.
    if (m_Keys.size() < static_cast<std::size_t>(kKeyCount)) m_Keys.resize(kKeyCount, kKeyIgnored);
}

void cEdKeyCond::Save(cWriter& out) {
    cRecord::Save(out);
    out.U32(static_cast<uint32_t>(m_Keys.size()));
    out.Write(m_Keys.data(), m_Keys.size());
}

void cEdKeyCond::DumpChildren(cJsonWriter& out) {
    out.Key("keys");
    out.BeginArray();
    for (uint8_t k : m_Keys) out.Int(k);
    out.EndArray();
}

bool operator==(const cEdKeyCond& a, const cEdKeyCond& b) {
    return a.m_Keys == b.m_Keys && const_cast<cEdKeyCond&>(a).EqualFields(const_cast<cEdKeyCond&>(b)) == 1;
}
