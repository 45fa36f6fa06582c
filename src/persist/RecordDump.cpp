/*
 * Writes a record as JSON by walking its class's field layout and adding each offset to the
 * record's address. DumpRecord opens the object, DumpFields puts in the registered numbers and
 * then the strings, and DumpChildren adds its own keys before the object closes. The layout is
 * asked for at g_SaveVersion, not at the version of the file last loaded.
 */
#include "persist/RecordDump.h"

#include <cstring>

#include "persist/DataVersion.h"

namespace {

void DumpElement(const cFieldSlot& e, const char* data, int index, cJsonWriter& out) {
    const char* p = data + static_cast<std::size_t>(index) * e.size;
    // The argument only supplies the type: int16_t{} makes this copy two bytes from p. memcpy
    // needs no alignment and no typed pointer into the record.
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
    const cFieldLayout& layout = record.Layout(g_SaveVersion);
    const char* base = reinterpret_cast<const char*>(&record);
    int index = 0;
    for (const cFieldSlot& e : layout.fields) {
        out.Key(e.name ? e.name : "field" + std::to_string(index));
        if (e.count == 1) {
            DumpElement(e, base + e.offset, 0, out);
        } else {
            out.BeginArray();
            for (int i = 0; i < e.count; ++i) DumpElement(e, base + e.offset, i, out);
            out.EndArray();
        }
        ++index;
    }
    // Starts again, so unnamed strings are numbered apart from the fields. Named entries count
    // too: an unnamed third string is "string2".
    index = 0;
    for (const cStringSlot& e : layout.strings) {
        out.Key(e.name ? e.name : "string" + std::to_string(index));
        out.SjisText(*reinterpret_cast<const std::string*>(base + e.offset));
        ++index;
    }
}
