#pragma once
// A starter project made by the command-line tool in a fresh test folder,
// and opened as the editor opens it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

class cStarterFixture : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        const cToolRun run = RunToolCaptured("new-project --starter proj");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    // Every file of the project, by path below its folder.
    std::map<std::string, std::vector<char>> Files(const std::string& folder) const {
        namespace fs = std::filesystem;
        std::map<std::string, std::vector<char>> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_Folder / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = fs::relative(entry.path(), m_Folder).string();
            files[relative.substr(folder.size() + 1)] = ReadFile(relative);
        }
        return files;
    }

    // Loads the project as the editor starts: configuration, project with its
    // pictures, last stage.
    void OpenAsTheEditor() {
        std::filesystem::current_path(m_Folder / "proj");
        LoadEditConfig();
        ASSERT_EQ(LoadProject(cLoadOptions{.pictures = true}), 1);
        ReopenLastStage(g_Project.m_EditConfig.m_LastStage);
    }
};
