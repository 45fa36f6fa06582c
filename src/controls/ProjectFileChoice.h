#pragma once
// Picking a file that the project refers to: the answer is kept relative to
// the project folder, so the project can move as a whole.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Bytes a stored path may hold: the project's records keep paths in 260-byte
// fields that end with a zero.
inline constexpr std::size_t kStoredPathBytes = 259;

// The chosen file's stored path relative to the project folder. A file the
// project cannot keep as it is named (characters Shift-JIS cannot hold, no
// relative form, a path longer than kStoredPathBytes) is refused with an
// error box that says why: nothing is cut or replaced.
std::optional<std::string> AcceptProjectFile(const std::string& native);

// Opens a file dialog (title Shift-JIS, folder in stored form) and returns the
// chosen file's path relative to the project folder; nothing when the user
// cancelled or the file was refused (AcceptProjectFile).
std::optional<std::string> ChooseProjectFile(const std::string& title, const std::string& folder,
                                             const std::string& filterText, const std::string& filterPattern);

// Several files at once, each relative to the project folder; the refused
// ones are left out. Empty when the user cancelled.
std::vector<std::string> ChooseProjectFiles(const std::string& title, const std::string& folder,
                                            const std::string& filterText, const std::string& filterPattern,
                                            const std::string& defaultExtension);

// A folder, relative to the project folder; nothing when cancelled or refused.
std::optional<std::string> ChooseProjectFolder(const std::string& title, const std::string& folder);
