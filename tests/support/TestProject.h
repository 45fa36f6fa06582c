#pragma once
// Every test that touches files runs in a fresh project folder of its own,
// with a fresh g_Project and a headless shell that records message boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Installed.h"
#include "platform/Shell.h"

class cTestProject : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes or reads a file below the project folder (native relative path).
    void WriteFile(const std::string& relative, const std::vector<char>& bytes);
    std::vector<char> ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

    std::filesystem::path m_Folder;
    platform::cHeadlessShell m_Shell;

private:
    std::filesystem::path m_PreviousFolder;
    std::optional<platform::cInstalled<platform::cShell>> m_InstalledShell;
};
