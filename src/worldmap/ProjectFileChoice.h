#pragma once
// Picking a file that the project refers to: the answer is kept relative to
// the project folder, so the project can move as a whole.
#include <optional>
#include <string>

// Opens a file dialog (title Shift-JIS, folder in stored form) and returns the
// chosen file's path relative to the project folder; nothing when the user
// cancelled or the file has no relative form.
std::optional<std::string> ChooseProjectFile(const std::string& title, const std::string& folder,
                                             const std::string& filterText, const std::string& filterPattern);
