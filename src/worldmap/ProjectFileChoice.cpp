/*
 * Turns the file a user picks into a path relative to the project, using native form for the
 * dialog and stored form for the conversion.
 */
#include "worldmap/ProjectFileChoice.h"

#include "persist/Path.h"
#include "platform/Shell.h"

std::optional<std::string> ChooseProjectFile(const std::string& title, const std::string& folder,
                                             const std::string& filterText, const std::string& filterPattern) {
    platform::cFileDialog request;
    request.owner = platform::Shell().ActiveWindow();
    request.title = title;
    request.folder = NativePath(folder);
    request.filterText = filterText;
    request.filterPattern = filterPattern;
    std::optional<std::string> chosen = platform::Shell().OpenFileDialog(request);
    if (!chosen) return std::nullopt;
    std::optional<std::string> stored = StoredPath(*chosen);
    // A choice without a stored form gives the same empty result as a cancel.
    if (!stored) return std::nullopt;
    return MakeRelativePath(*stored);
}
