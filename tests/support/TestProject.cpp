/*
 * Gives each test its own temporary folder as the current folder, resets the shared project and
 * data version, and undoes the folder and shell changes afterwards.
 */
#include "support/TestProject.h"

#include <fstream>
#include <iterator>

#include "app/Project.h"
#include "persist/DataVersion.h"

namespace fs = std::filesystem;

void cTestProject::SetUp() {
    m_PreviousFolder = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "quorvan-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
    m_Folder = fs::path(mkdtemp(pattern.data()));
    fs::current_path(m_Folder);
    SetDataVersion(kDataVersion, 0);
    g_LoadVersion = kDataVersion;
    g_Project.Reset();
    m_InstalledShell.emplace(m_Shell);
}

void cTestProject::TearDown() {
    m_InstalledShell.reset();
    // The test folder is left before it is removed. The error code keeps a failed removal from
    // throwing out of the teardown.
    fs::current_path(m_PreviousFolder);
    std::error_code ec;
    fs::remove_all(m_Folder, ec);
}

void cTestProject::WriteFile(const std::string& relative, const std::vector<char>& bytes) {
    // Parent folders are made first, because opening a stream does not create them.
    fs::path path = m_Folder / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> cTestProject::ReadFile(const std::string& relative) const {
    std::ifstream in(m_Folder / relative, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool cTestProject::Exists(const std::string& relative) const { return fs::exists(m_Folder / relative); }
