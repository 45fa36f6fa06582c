#pragma once
// The project's file types as whole documents: how the editor loads, saves
// and shows each one. The command-line tool works through this table.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/JsonWriter.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

class cDataDocument {
public:
    virtual ~cDataDocument() = default;
    virtual bool Load(const std::string& path) = 0;
    virtual bool Save(const std::string& path) = 0;
    virtual void Dump(cJsonWriter& out) = 0;
    // Loads `path` and dumps it; a type whose files can be large dumps them
    // while reading instead. False when the file cannot be read or is damaged.
    virtual bool DumpFile(const std::string& path, cJsonWriter& out) {
        if (!Load(path)) return false;
        Dump(out);
        return true;
    }

    // Remarks for the user from the last save (Shift-JIS), such as a stage
    // saved without a player.
    std::vector<std::string> m_Notes;
};

struct cFileType {
    std::string name;         // for --type
    std::string filePattern;  // file name, "*.ext" or "*.ext_*", matched ignoring ASCII case
    std::function<std::unique_ptr<cDataDocument>()> create;
};

const std::vector<cFileType>& FileTypes();
const cFileType* FileTypeByName(std::string_view name);
const cFileType* FileTypeForPath(std::string_view path);  // by the file name of a stored path

// A file holding one record vector; `afterLoad` runs the owner's post-load rules.
template <class T>
class cVectorDocument : public cDataDocument {
public:
    explicit cVectorDocument(uint32_t maxCount, std::function<void(std::vector<T>&)> afterLoad = {})
        : m_MaxCount(maxCount), m_AfterLoad(std::move(afterLoad)) {}
    bool Load(const std::string& path) override {
        if (!LoadVectorFile(m_Items, path, m_MaxCount)) return false;
        if (m_AfterLoad) m_AfterLoad(m_Items);
        return true;
    }
    bool Save(const std::string& path) override { return SaveVectorFile(m_Items, path) != 0; }
    void Dump(cJsonWriter& out) override { DumpVector(m_Items, out); }

private:
    std::vector<T> m_Items;
    uint32_t m_MaxCount;
    std::function<void(std::vector<T>&)> m_AfterLoad;
};

// A file holding one record.
template <class T>
class cRecordDocument : public cDataDocument {
public:
    bool Load(const std::string& path) override { return m_Record.LoadFile(path) != 0; }
    bool Save(const std::string& path) override { return m_Record.SaveFile(path) != 0; }
    void Dump(cJsonWriter& out) override { DumpRecord(m_Record, out); }

protected:
    T& Record() { return m_Record; }

private:
    T m_Record;
};
