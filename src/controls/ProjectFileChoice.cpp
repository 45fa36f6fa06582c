/*
 * Runs the platform's file and folder dialogs and turns each answer into a path relative to the
 * project folder. The choosers fill a request, and every chosen path then goes through
 * AcceptProjectFile, which converts it to stored form, makes it relative and checks its length. A
 * failed step shows an error box and yields nothing, so callers see a refusal and a cancelled
 * dialog alike.
 */
#include "controls/ProjectFileChoice.h"

#include "base/Messages.h"
#include "persist/Path.h"
#include "platform/Shell.h"
#include "text/Sjis.h"

namespace {

// Takes the window active at the time of the call as owner, and converts the folder from stored to
// native form for the dialog.
platform::cFileDialog Request(const std::string& title, const std::string& folder) {
    platform::cFileDialog request;
    request.owner = platform::Shell().ActiveWindow();
    request.title = title;
    request.folder = NativePath(folder);
    return request;
}

std::optional<std::string> RelativeToProject(const std::optional<std::string>& chosen) {
    // A cancelled dialog ends here, before AcceptProjectFile could show an error box.
    if (!chosen) return std::nullopt;
    return AcceptProjectFile(*chosen);
}

}  // namespace

std::optional<std::string> AcceptProjectFile(const std::string& native) {
    const std::optional<std::string> stored = StoredPath(native);
    if (!stored) {
        ErrorBox(text::Sjis("ファイル名またはフォルダ名に、保存できない文字が含まれています。\n"
                            "名前を変えてから選び直してください。"));
        return std::nullopt;
    }
    std::optional<std::string> relative = MakeRelativePath(*stored);
    if (!relative) {
        ErrorBox(text::Sjis("プロジェクトのフォルダからたどれない場所のファイルは選べません。\n") + *stored);
        return std::nullopt;
    }
    // Measured in bytes of the relative path, not characters: 259 still passes, 260 is refused,
    // leaving room for the terminating zero in a 260-byte field.
    if (relative->size() > kStoredPathBytes) {
        ErrorBoxf(text::Sjis("パスが長すぎます（%zu バイト、%zu バイトまで）。\n%s").c_str(), relative->size(),
                  kStoredPathBytes, relative->c_str());
        return std::nullopt;
    }
    return relative;
}

std::optional<std::string> ChooseProjectFile(const std::string& title, const std::string& folder,
                                             const std::string& filterText, const std::string& filterPattern) {
    platform::cFileDialog request = Request(title, folder);
    request.filterText = filterText;
    request.filterPattern = filterPattern;
    return RelativeToProject(platform::Shell().OpenFileDialog(request));
}

std::vector<std::string> ChooseProjectFiles(const std::string& title, const std::string& folder,
                                            const std::string& filterText, const std::string& filterPattern,
                                            const std::string& defaultExtension) {
    platform::cFileDialog request = Request(title, folder);
    request.filterText = filterText;
    request.filterPattern = filterPattern;
    request.defaultExtension = defaultExtension;
    std::vector<std::string> relative;
    for (const std::string& chosen : platform::Shell().OpenFilesDialog(request)) {
        // Each file is judged alone: a refused one brings up its own error box and the rest are
        // still collected, in the dialog's order.
        if (std::optional<std::string> path = RelativeToProject(chosen)) relative.push_back(std::move(*path));
    }
    return relative;
}

std::optional<std::string> ChooseProjectFolder(const std::string& title, const std::string& folder) {
    return RelativeToProject(platform::Shell().FolderDialog(Request(title, folder)));
}
