/*
 * Ties each file type's name and file name pattern to a factory for its document, and finds an
 * entry by type name or by path. A caller takes an entry, calls create() for a fresh document and
 * then works through the cDataDocument interface. Both lookups return a pointer into one static
 * table, valid for the rest of the run, or null when nothing matches.
 */
#include "app/FileTypes.h"

#include <algorithm>

#include "app/MidiDocument.h"
#include "database/Database.h"
#include "persist/Path.h"
#include "refs/DatabaseLists.h"
#include "settings/EditConfig.h"
#include "settings/ProjectOption.h"
#include "settings/System.h"
#include "settings/VarNames.h"
#include "stage/CommonPalette.h"
#include "stage/PaletteListsFile.h"
#include "stage/Stage.h"
#include "stage/StageDump.h"
#include "stage/StageFileSafety.h"
#include "text/Ascii.h"
#include "worldmap/WorldMap.h"

namespace {

// Yields a factory, not a document: each call of the returned function builds a new Doc, so two
// documents of one type share no record.
template <class Doc>
std::function<std::unique_ptr<cDataDocument>()> Make() {
    return [] { return std::make_unique<Doc>(); };
}

// A database list file; its load runs the same post-load rules as the editor's.
template <class T>
cFileType DatabaseFile(const char* name) {
    // The file name is read when the table is built, but the count limit is worked out inside the
    // lambda, each time a document is created.
    return {name, ListInfoOf<T>().file,
            [] { return std::make_unique<cVectorDocument<T>>(StoredCountLimit(ListOf<T>()), &PostLoadList<T>); }};
}

// A stage palette file, loaded as the editor loads it into the current stage.
class cStagePaletteDocument : public cDataDocument {
public:
    bool Load(const std::string& path) override { return m_Stage.LoadPaletteFile(path, 0) != 0; }
    bool Save(const std::string& path) override { return m_Stage.SavePaletteFile(path) != 0; }
    void Dump(cJsonWriter& out) override {
        out.BeginObject();
        DumpPaletteLists(m_Stage.m_Palette, out);
        out.EndObject();
    }

private:
    // A whole stage is held because loading and saving a palette file are its methods; Dump writes
    // only its palette.
    cEdStage m_Stage;
};

// A stage file, saved as the editor saves a stage (without its dialogs and
// backup): the players are checked and all but the last one removed. Its
// dump is written while it is read.
class cStageDocument : public cRecordDocument<cEdStage> {
public:
    bool Save(const std::string& path) override {
        // This edits the held record itself, so removed players stay removed in memory after the
        // save, even when the write then fails.
        PrepareStageSave(Record(), [this](const std::string& warning) { m_Notes.push_back(warning); });
        return cRecordDocument<cEdStage>::Save(path);
    }
    bool DumpFile(const std::string& path, cJsonWriter& out) override { return DumpStageFile(path, out); }
};

// Patterns are a plain name, "*.ext", or "*.ext_*" (a version-suffixed extension).
bool Matches(std::string_view pattern, std::string_view name) {
    if (!pattern.starts_with("*")) return text::EqualNoCaseAscii(pattern, name);
    std::string_view ext = pattern.substr(1);
    if (ext.ends_with("_*")) {
        std::string_view stem = ext.substr(0, ext.size() - 1);  // ".ext_"
        std::size_t at = name.rfind('.');
        if (at == std::string_view::npos) return false;
        std::string_view tail = name.substr(at);
        // Exactly three digits must follow the stem. For "*.stg4_*" the stem ".stg4_" has 6
        // characters, so the tail ".stg4_576" (9) matches and ".stg4_57" (8) does not.
        return tail.size() == stem.size() + 3 && text::EqualNoCaseAscii(tail.substr(0, stem.size()), stem) &&
               std::all_of(tail.begin() + static_cast<long>(stem.size()), tail.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    }
    // The name must be longer than the extension: "a.plt4" matches "*.plt4", a bare ".plt4" does
    // not.
    return name.size() > ext.size() && text::EqualNoCaseAscii(name.substr(name.size() - ext.size()), ext);
}

}  // namespace

const std::vector<cFileType>& FileTypes() {
    // Built on the first call. The order counts for FileTypeForPath, which takes the first match:
    // an entry whose pattern overlaps an earlier one would be found by name only.
    static const std::vector<cFileType> types = {
        {"varnames", "GValInfo.dat", [] { return std::make_unique<cVectorDocument<cEdStageVarName>>(kVarNameLimit); }},
        {"editconfig", "EditConfig.dat", Make<cRecordDocument<cEdEditConfig>>()},
        DatabaseFile<cEdAnimeSet>("animeset"),
        DatabaseFile<cEdAnime>("anime"),
        DatabaseFile<cEdCharaBmp>("charabmp"),
        DatabaseFile<cEdSwordType>("swordtype"),
        DatabaseFile<cEdEffect>("effect"),
        DatabaseFile<cEdCharaEffect>("charaeffect"),
        DatabaseFile<cEdScrEffect>("screffect"),
        DatabaseFile<cEdPicture>("picture"),
        DatabaseFile<cEdSound>("sound"),
        DatabaseFile<cEdBgm>("bgm"),
        {"system", "System.dat", Make<cRecordDocument<cEdSystem>>()},
        {"commonpalette", "*.cplt4", Make<cRecordDocument<cEdCommonPalette>>()},
        {"projectoption", "PrjOption.dat", Make<cRecordDocument<cEdProjectOption>>()},
        {"worldmap", "WorldMap.dat", Make<cRecordDocument<cEdWorldMap>>()},
        {"stage", "*.stg4_*", Make<cStageDocument>()},
        {"stagepalette", "*.plt4", Make<cStagePaletteDocument>()},
        {"midi", "*.mid", Make<cMidiDocument>()},
    };
    return types;
}

const cFileType* FileTypeByName(std::string_view name) {
    for (const cFileType& type : FileTypes()) {
        if (text::EqualNoCaseAscii(type.name, name)) return &type;
    }
    return nullptr;
}

const cFileType* FileTypeForPath(std::string_view path) {
    // Patterns describe the bare file name, and one without a star is compared with the whole of
    // it, so a leading folder would stop "System.dat" from matching.
    std::string name = StripDirectory(path);
    for (const cFileType& type : FileTypes()) {
        if (Matches(type.filePattern, name)) return &type;
    }
    return nullptr;
}
