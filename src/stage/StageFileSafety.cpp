#include "stage/StageFileSafety.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/Log.h"
#include "base/Messages.h"
#include "persist/Path.h"
#include "settings/ProjectOption.h"
#include "stage/Stage.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupFolder = "data\\work\\";
constexpr const char* kOldVersionFolder = "data\\stg4\\old_ver\\";
// The first version whose files are checked for the end marker.
constexpr std::uint32_t kFirstCheckedVersion = 174;

enum class eTail { kMissing, kComplete, kCut };

// What the ends of a stage file say. Only the version word and the last four
// bytes are read: a stage file may be hundreds of megabytes.
eTail ReadTail(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return eTail::kMissing;
    const std::streamoff size = in.tellg();
    std::uint32_t version = 0, marker = 0;
    // Shorter than its version word: nothing a save leaves complete.
    if (size < 4 || !in.seekg(0).read(reinterpret_cast<char*>(&version), 4)) return eTail::kCut;
    if (version < kFirstCheckedVersion) return eTail::kComplete;
    if (size < 8 || !in.seekg(size - 4).read(reinterpret_cast<char*>(&marker), 4)) return eTail::kCut;
    return marker == kStageEndMarker ? eTail::kComplete : eTail::kCut;
}

// Puts `from` in the place of `to` in one step, copying where a rename cannot
// reach (another file system).
bool Replace(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::remove(from, ec);
    return true;
}

// A second name for the file as it is now: a hard link costs nothing whatever
// the file's size; a copy is made where links are not possible.
bool KeepBackup(const fs::path& file, const fs::path& backup) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;
    fs::create_directories(backup.parent_path(), ec);
    fs::remove(backup, ec);  // a backup left by an earlier failed save
    fs::create_hard_link(file, backup, ec);
    if (!ec) return true;
    fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

std::string StageBackupPath(const std::string& path) { return kBackupFolder + StripDirectory(path); }

eStageFileCheck CheckAndRecover(const std::string& path) {
    const fs::path file = NativePath(path);
    if (ReadTail(file) != eTail::kCut) return eStageFileCheck::kSound;

    const std::string backup = StageBackupPath(path);
    const fs::path backupFile = NativePath(backup);
    if (ReadTail(backupFile) != eTail::kComplete) {
        ReportLog("Damaged stage file without a backup: %s", path.c_str());
        ErrorBoxf(text::Sjis("ステージファイル %s は破損しています（保存が途中で中断された可能性があります）。\n"
                             "%s にバックアップが無いため、このファイルは読み込まずにそのまま残します。")
                      .c_str(),
                  path.c_str(), backup.c_str());
        return eStageFileCheck::kDamaged;
    }
    if (!Replace(backupFile, file)) {
        ReportLog("Damaged stage file could not be replaced by its backup: %s", path.c_str());
        ErrorBox(text::Sjis("破損ファイルの削除に失敗しました！"));
        return eStageFileCheck::kDamaged;
    }
    ShowMessageActive(FormatMessageTextf(text::Sjis("破損ファイル %s を復旧しました！\n"
                                                    "※ただし、前回の更新内容が保存されていない可能性があります…")
                                             .c_str(),
                                         path.c_str()),
                      text::Sjis("ファイルの復旧"), platform::eButtons::kOk);
    return eStageFileCheck::kRecovered;
}

void PrepareStageSave(cEdStage& stage, const std::function<void(const std::string&)>& warn) {
    if (!stage.HasPlayer()) warn(text::Sjis("まだプレイヤーが配置されていないので遊ぶことはできません！"));
    stage.KeepSinglePlayer();
}

bool OverwriteStageFile(cEdStage& stage, const std::string& path) {
    const fs::path file = NativePath(path);
    const fs::path backup = NativePath(StageBackupPath(path));
    // The new file replaces the old one only once it is completely on disk;
    // the backup is the copy that survives whatever happens to the folder.
    if (!KeepBackup(file, backup)) ReportLog("No backup could be made of %s", path.c_str());
    if (!stage.SaveFile(path)) {
        ReportStageWriteFailure(path);
        return false;
    }
    std::error_code ec;
    fs::remove(backup, ec);
    if (ec) DebugMessage("%s", text::Sjis("バックアップファイルの削除に失敗しました！").c_str());
    return true;
}

void ReportStageWriteFailure(const std::string& path) {
    ReportLog("Stage file could not be written: %s", path.c_str());
    ErrorBoxf(text::Sjis("ステージファイル %s を保存できませんでした！\n"
                         "ステージは保存されていません（前回保存した内容はそのまま残っています）。")
                  .c_str(),
              path.c_str());
}

std::string ProjectStagePath(const std::string& path) {
    if (auto relative = MakeRelativePath(path)) return *relative;
    ErrorBox(
        text::Sjis("Quorvan4本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
                   "Quorvan4における全てのデータファイルは同一ドライブに保存することを推奨します。"));
    return path;
}

std::optional<std::string> ChosenStoredPath(const std::string& native) {
    auto stored = StoredPath(native);
    if (!stored) ErrorBox(text::Sjis("このファイル名は使用できません！（Shift-JISで表せない文字が含まれています）"));
    return stored;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(NativePath(a), NativePath(b), ec) && !ec;
}

void DisposeOldStageFile(const std::string& previous, std::uint32_t option) {
    std::error_code ec;
    const fs::path file = NativePath(previous);
    if (option == kOldStageMoveToOldVer) {
        const fs::path target = NativePath(kOldVersionFolder + StripDirectory(previous));
        fs::create_directories(target.parent_path(), ec);
        if (!Replace(file, target)) ReportLog("Old stage file could not be moved: %s", previous.c_str());
    } else if (option == kOldStageDelete) {
        fs::remove(file, ec);
        if (ec) ReportLog("Old stage file could not be deleted: %s", previous.c_str());
    }
}
