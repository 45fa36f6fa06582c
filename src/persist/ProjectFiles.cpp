/*
 * Sets up the project's folders and gives each data file a source to load from. LoadWithFallback
 * tries the data copy, then the default copy, then built-in content, and leaves reading, building
 * and saving to the caller's functions. EnsureDataFolder and CopyDefaultStage fill "data" from
 * "default" on disk without loading anything. Paths stay in stored form until NativePath turns
 * them into real ones for a file system call.
 */
#include "persist/ProjectFiles.h"

#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "persist/Path.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

// Parents must stand before their children, because create_directory makes only the last
// component: "data" comes before "data\stg4", and that before "data\stg4\old_ver".
const std::vector<std::string>& ProjectFolders() {
    static const std::vector<std::string> folders = {
        "e_data", "e_bmp", "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free",
        "user_data\\rpl4", "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work",
        "data\\plt4", "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword",
        "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave", "bgm"};
    return folders;
}

void CreateProjectFolders() {
    for (const std::string& folder : ProjectFolders()) {
        std::error_code ec;  // an existing folder is the usual case
        fs::create_directory(NativePath(folder), ec);
    }
}

std::string DefaultCopyPath(const std::string& dataPath) {
    constexpr std::string_view prefix = "data\\";
    // Searching at position 0 only makes this a prefix test. A path outside "data\" comes back
    // unchanged.
    if (dataPath.rfind(prefix, 0) != 0) return dataPath;
    return "default\\" + dataPath.substr(prefix.size());
}

eLoadedFrom LoadWithFallback(const std::string& dataPath, const std::function<bool(const std::string&)>& load,
                             const std::function<void()>& buildDefault,
                             const std::function<bool(const std::string&)>& save, const cLoadOptions& options) {
    if (load(dataPath)) return eLoadedFrom::kData;
    eLoadedFrom from = eLoadedFrom::kDefault;
    // The same load function runs a second time here, so it must cope with whatever its failed
    // first run left behind.
    if (!load(DefaultCopyPath(dataPath))) {
        if (buildDefault) buildDefault();
        from = eLoadedFrom::kBuiltIn;
    }
    if (!options.writeBack) return from;
    // A data copy that exists but could not be read is kept beside the new one,
    // so a damaged file is never simply overwritten.
    if (FileExists(dataPath)) {
        std::error_code ec;
        fs::rename(NativePath(dataPath), NativePath(dataPath + ".damaged"), ec);
        ReportLog("Unreadable data file kept as %s.damaged", dataPath.c_str());
    }
    // A failed save is only logged; the content is loaded by then, and the result still tells
    // where it came from.
    if (!save(dataPath)) ReportLog("Save failed: %s", dataPath.c_str());
    return from;
}

bool IsFolder(const std::string& stored) {
    std::error_code ec;
    return fs::is_directory(NativePath(stored), ec);
}

bool FileExists(const std::string& stored) {
    std::error_code ec;
    return fs::is_regular_file(NativePath(stored), ec);
}

// Returns 1 when "data" exists or was copied completely, and 0 when there is no "default", the
// user declines or the copy fails.
int EnsureDataFolder(void* owner) {
    if (IsFolder("data")) return 1;
    if (!IsFolder("default")) return 0;
    auto answer = ShowMessage(owner,
                              text::Sjis("データが存在しません！デフォルトデータを作成しますか？\n"),
                              text::Sjis("デフォルトデータ作成の確認"), platform::eButtons::kYesNo);
    if (answer != platform::eAnswer::kYes) return 0;

    std::error_code ec;
    fs::copy(NativePath("default"), "data", fs::copy_options::recursive, ec);
    if (!ec) return 1;
    // Logged before the cleanup, which reuses ec and would replace the message.
    ReportLog("Copy of the default data failed: %s", ec.message().c_str());
    fs::remove_all("data", ec);  // no partial copy is left behind
    return 0;
}

void CopyDefaultStage() {
    if (FindNewestVersionFile(files::kDefaultStage, files::kStageExtension)) return;
    auto source = FindNewestVersionFile(DefaultCopyPath(files::kDefaultStage), files::kStageExtension);
    if (!source) return;
    // The source always ends in "_NNN", so its last three characters are the version:
    // "default\stg4\Default.stg4_012" is copied to "data\stg4\Default.stg4_012".
    std::string target = "data\\stg4\\Default.stg4_" + source->substr(source->size() - 3);
    std::error_code ec;
    fs::copy_file(NativePath(*source), NativePath(target), fs::copy_options::skip_existing, ec);
    if (ec) ReportLog("Copy of the default stage failed: %s", ec.message().c_str());
}
