/*
 * Checks where a renamed variable's name ends up, depending on its list. A common name goes
 * straight to a file of its own and leaves the stage unmodified, while a stage name changes only
 * the stage in memory and marks it modified. The tests also cover the length limit, which numbers
 * can be named, and the message after a failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Project.h"
#include "app/VarNameEdit.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordVector.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {


class VarNameEditTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
    }
};

TEST_F(VarNameEditTest, ACommonNameIsWrittenAtOnceAndCutToTwelveBytes) {
    // Nine double-byte characters make 18 bytes, so the last three are cut to fit 12.
    ASSERT_TRUE(RenameVariable(eVarList::kCommon, 7, text::Sjis("体力の残りが少ない")));
    EXPECT_EQ(VariableName(eVarList::kCommon, 7), text::Sjis("体力の残りが"));  // six double-byte characters
    // Rows start at variable 1, so number 7 is at index 6.
    EXPECT_EQ(text::SjisToUtf8(VariableRows(eVarList::kCommon).at(6)), "007 体力の残りが");
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));

    cVarNameList onDisk;
    ASSERT_NE(LoadVectorFile(onDisk, files::kVarNames, kVarNameLimit), 0u);
    EXPECT_EQ(onDisk.at(7).name, text::Sjis("体力の残りが"));
}

TEST_F(VarNameEditTest, AStageNameGoesWithTheStage) {
    ASSERT_TRUE(RenameVariable(eVarList::kStage, 3, "door"));
    EXPECT_EQ(g_Project.m_Stage.m_VarNames.at(3).name, "door");
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "data" / "GValInfo.dat"));
}

TEST_F(VarNameEditTest, OnlyListedCommonAndStageVariablesHaveNames) {
    // 300 entries are numbered 0 to 299, and number 0 is not listed, which leaves 299 rows.
    g_Project.m_VarNames.resize(300);
    EXPECT_EQ(VariableRows(eVarList::kCommon).size(), 299u);
    EXPECT_EQ(VariableRows(eVarList::kChara).size(), 8u);
    struct {
        eVarList list;
        int number;
        bool nameable;
    } const cases[] = {
        {eVarList::kCommon, 0, false},   {eVarList::kCommon, 1, true}, {eVarList::kCommon, 299, true},
        {eVarList::kCommon, 300, false}, {eVarList::kStage, 1, true},  {eVarList::kChara, 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(VariableNameable(c.list, c.number), c.nameable) << c.number;
}

TEST_F(VarNameEditTest, AnUnwritableNameFileIsReported) {
    // Opening a directory for writing fails whatever the user's permissions are, so the write
    // error is certain.
    std::filesystem::create_directories(m_Folder / "data" / "GValInfo.dat");  // a folder where the file goes
    EXPECT_FALSE(RenameVariable(eVarList::kCommon, 1, "x"));
    ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_NE(text::SjisToUtf8(m_Shell.m_Shown[0].text).find("ファイルに書き込めませんでした"), std::string::npos);
}

}  // namespace
