#pragma once
// Picking a file that the project refers to: the answer is kept relative to
// the project folder, so the project can move as a whole.
#include <optional>
#include <string>
#include <vector>

// Opens a file dialog (title Shift-JIS, folder in stored form) and returns the
// chosen file's path relative to the project folder; nothing when the user
// cancelled or the file has no relative form.
std::optional<std::string> ChooseProjectFile(const std::string& title, const std::string& folder,
                                             const std::string& filterText, const std::string& filterPattern);

// Several files at once, each relative to the project folder; the ones
// without a relative form are left out. Empty when the user cancelled.
std::vector<std::string> ChooseProjectFiles(const std::string& title, const std::string& folder,
                                            const std::string& filterText, const std::string& filterPattern,
                                            const std::string& defaultExtension);

// A folder, relative to the project folder; nothing when cancelled or without a relative form.
std::optional<std::string> ChooseProjectFolder(const std::string& title, const std::string& folder);
