/*
 * Runs one test play at a time, with m_bTestPlaying as the state shared between start and end.
 * LaunchTestPlay finds the program, sets the flag, has an open stage checked and saved, and starts
 * the process. PollTestPlay turns the end of that process into OnGameMessage(0), which clears the
 * flag.
 */
#include "testplay/TestPlay.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MainCommands.h"
#include "app/Project.h"
#include "app/StageCommands.h"
#include "base/Messages.h"
#include "persist/Path.h"
#include "platform/Processes.h"
#include "stage/StageHistoryHook.h"
#include "testplay/GameProgram.h"
#include "text/Sjis.h"

namespace {

// A second launch is ignored silently within this time of the first, and refused with a message
// from 3000 ms on.
constexpr std::uint64_t kRepeatWindowMs = 3000;
std::uint64_t g_TestPlayStartTime = 0;

void Refuse(const char* utf8) { ErrorBox(text::Sjis(utf8)); }

// The stage and the common palette on disk, as the game program will read
// them; false (after telling the user) when that is not possible.
bool PrepareStage() {
    cProject& p = g_Project;
    if (p.m_StagePath.empty()) {
        Refuse("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
        return false;
    }
    if (!p.m_Stage.HasPlayer()) {
        platform::Shell().ShowMessage(platform::Shell().ActiveWindow(), text::Sjis("プレイヤーが配置されていません！"),
                                      text::Sjis("エラー"), platform::eButtons::kOk);
        return false;
    }
    if (!SaveStage(1)) {
        Refuse("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
        return false;
    }
    if (!SaveCommonPalette()) return false;
    // Reached only after both saves succeed, so a refused test play keeps the undo history.
    StageHistory().Clear();
    return true;
}

bool IsWindowsProgram(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    char magic[2] = {};
    // A file that cannot be opened or has fewer than two bytes fails the read and counts as not
    // being a Windows program.
    return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// Starts the game program; false with the reason in `why`.
bool StartGame(const std::string& stored, int wholeGame, std::string& why) {
    const std::string folder = std::filesystem::current_path().string();
    std::string program = folder + "/" + NativePath(stored);
    std::vector<std::string> arguments;
    if (IsWindowsProgram(program)) {
        const std::string wine = platform::FindOnPath("wine");
        if (wine.empty()) {
            why = "Windows用の実行ファイルを起動するには wine が必要ですが、見つかりません。";
            return false;
        }
        // Wine becomes the program to start, so the game must be its first argument, ahead of the
        // stage path.
        arguments.push_back(program);
        program = wine;
        // A Windows program gets the path as the editor keeps it.
        if (!wholeGame) arguments.push_back(text::SjisToUtf8(g_Project.m_StagePath));
    } else if (!wholeGame) {
        // A native program gets the path in the file system's form. The whole game gets no stage
        // argument on either route.
        arguments.push_back(NativePath(g_Project.m_StagePath));
    }
    return platform::Processes().Start(program, arguments, folder, why);
}

}  // namespace

void LaunchTestPlay(int wholeGame) {
    cProject& p = g_Project;
    auto program = FindGameProgram(p.m_ProjectOption);
    if (!program) {
        Refuse("ゲームプログラムが見つかりません！");
        return;
    }
    const std::uint64_t now = platform::Shell().TickMs();
    if (p.m_bTestPlaying) {
        if (now - g_TestPlayStartTime >= kRepeatWindowMs) Refuse("二重起動はできません！");
        return;
    }
    g_TestPlayStartTime = now;
    // Set before the stage is saved, so each failure below has to clear it before returning.
    p.m_bTestPlaying = true;
    if (p.m_bStageOpen && !PrepareStage()) {
        p.m_bTestPlaying = false;
        return;
    }
    std::string why;
    if (!StartGame(*program, wholeGame, why)) {
        p.m_bTestPlaying = false;
        // The reason is UTF-8 and the box takes Shift-JIS; if it does not convert, the first line
        // is shown alone.
        ErrorBox(text::Sjis("ゲームプログラムが呼び出せません！\n") + text::Utf8ToSjis(why).value_or(""));
    }
}

void OnGameMessage(std::uint32_t code) {
    if (code != 0) return;
    // The counterpart of the Clear in PrepareStage.
    if (!g_Project.m_StagePath.empty()) StageHistory().Allocate();
    g_Project.m_bTestPlaying = false;
}

void PollTestPlay() {
    // OnGameMessage clears the flag, so later timer ticks do not handle the same ending again.
    if (g_Project.m_bTestPlaying && !platform::Processes().Running()) OnGameMessage(0);
}
