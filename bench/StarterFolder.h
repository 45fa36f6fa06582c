#pragma once
// The starter project written into a new temporary folder, which becomes the
// current folder, as a bench that measures the editor on it needs.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "starter/StarterProject.h"

// The folder, named after `prefix` and this process; empty when the project could not be made.
inline std::string MakeStarterFolder(const std::string& prefix) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    CreateProjectFolders();
    if (!LoadProject() || !WriteStarterProject().empty()) return {};
    return folder.string();
}
