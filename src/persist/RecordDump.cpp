#include "persist/RecordDump.h"

#include <cstring>

#include "persist/DataVersion.h"
#include "persist/FieldListPool.h"

namespace {

void DumpElement(const FieldEntry& e, int index, cJsonWriter& out) {
    const char* p = static_cast<const char*>(e.data) + static_cast<std::size_t>(index) * e.size;
    auto read = [p](auto value) {
        std::memcpy(&value, p, sizeof value);
        return value;
    };
    bool isSigned = e.kind == eFieldKind::kSigned;
    switch (e.size) {
        case 1:
            isSigned ? out.Int(read(int8_t{})) : out.Int(read(uint8_t{}));
            break;
        case 2:
            isSigned ? out.Int(read(int16_t{})) : out.Int(read(uint16_t{}));
            break;
        case 4:
            if (e.kind == eFieldKind::kFloat)
                out.Double(read(float{}));
            else
                isSigned ? out.Int(read(int32_t{})) : out.Int(read(uint32_t{}));
            break;
        default:
            out.Double(read(double{}));
            break;
    }
}

}  // namespace

void DumpRecord(cRecord& record, cJsonWriter& out) {
    out.BeginObject();
    DumpFields(record, out);
    record.DumpChildren(out);
    out.EndObject();
}

void DumpFields(cRecord& record, cJsonWriter& out) {
    cPooledFieldList list;
    record.CollectFields(g_SaveVersion, *list);
    int index = 0;
    for (const FieldEntry& e : list->fields) {
        out.Key(e.name ? e.name : "field" + std::to_string(index));
        if (e.count == 1) {
            DumpElement(e, 0, out);
        } else {
            out.BeginArray();
            for (int i = 0; i < e.count; ++i) DumpElement(e, i, out);
            out.EndArray();
        }
        ++index;
    }
    index = 0;
    for (const StringEntry& e : list->strings) {
        out.Key(e.name ? e.name : "string" + std::to_string(index));
        out.SjisText(*e.str);
        ++index;
    }
}
