// The "参照" button of a file row: the dialog it asks for and the stored,
// project-relative answer.
#include <gtest/gtest.h>

#include "controls/ProjectFileChoice.h"
#include "controls/RowFileChoice.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace ctl;

// The pattern is taken from between the parentheses with the blanks around it dropped. A text
// without parentheses is itself the pattern, and an empty text stays empty.
TEST(RowFileChoiceTest, FilterPatternIsTheTextInParentheses) {
    EXPECT_EQ(FilterPattern("BitmapFile ( *.bmp )"), "*.bmp");
    EXPECT_EQ(FilterPattern("StageFile ( *.stg4_* )"), "*.stg4_*");
    EXPECT_EQ(FilterPattern("*.wav"), "*.wav");
    EXPECT_EQ(FilterPattern(""), "");
}

class RowFileChoiceProjectTest : public cTestProject {};

TEST_F(RowFileChoiceProjectTest, AnswerIsRelativeToTheProject) {
    const cFileChoice file{text::Sjis("ビットマップの選択"), "BitmapFile ( *.bmp )", "bmp\\back\\"};
    // Answers are queued before the dialog is asked for. One answer is queued and two choices are
    // made, so the second finds none left and counts as cancelled.
    m_Shell.m_FileAnswers.push_back((m_Folder / "bmp/back/sky.bmp").string());
    EXPECT_EQ(ChooseRowFile(file), ".\\bmp\\back\\sky.bmp");
    // This stops the test when no dialog was recorded, since the next lines index entry 0.
    ASSERT_EQ(m_Shell.m_FileDialogs.size(), 1u);
    EXPECT_EQ(m_Shell.m_FileDialogs[0].title, file.title);
    EXPECT_EQ(m_Shell.m_FileDialogs[0].filterPattern, "*.bmp");
    EXPECT_FALSE(ChooseRowFile(file).has_value());  // cancelled
}

TEST_F(RowFileChoiceProjectTest, AFileTheProjectCannotNameIsRefusedWithItsReason) {
    const cFileChoice file{"t", "WaveFile ( *.wav )", "wave"};
    const std::string longName = std::string(300, 'a') + ".wav";
    struct cCase {
        std::string chosen;
        const char* reasonUtf8;  // words the box must hold
    };
    // Both files lie in the wave folder, so only their names can cause the refusal: the first
    // holds U+1F600, which CP932 cannot express, and the second is 304 bytes long before any
    // folder is added.
    for (const cCase& c : {cCase{(m_Folder / "wave/\xF0\x9F\x98\x80.wav").string(), "保存できない文字"},
                           cCase{(m_Folder / "wave" / longName).string(), "パスが長すぎます"}}) {
        // Boxes add up in the fake shell, so clearing them lets the count of one below belong to
        // this case alone.
        m_Shell.m_Shown.clear();
        m_Shell.m_FileAnswers.push_back(c.chosen);
        EXPECT_FALSE(ChooseRowFile(file).has_value()) << c.reasonUtf8;
        ASSERT_EQ(m_Shell.m_Shown.size(), 1u) << c.reasonUtf8;
        // The box text is in the stored encoding, so the expected words are converted before the
        // search.
        EXPECT_NE(m_Shell.m_Shown[0].text.find(text::Sjis(c.reasonUtf8)), std::string::npos);
    }
    // 259 bytes are kept whole.
    const std::string longest = std::string(259 - 7 - 4, 'b') + ".wav";  // after ".\wave\"
    // The stored answer is 7 bytes for the folder part, 248 letters and 4 for the extension, which
    // makes 259.
    m_Shell.m_FileAnswers.push_back((m_Folder / "wave" / longest).string());
    EXPECT_EQ(ChooseRowFile(file), ".\\wave\\" + longest);
}

TEST_F(RowFileChoiceProjectTest, AFolderRowAsksForAFolder) {
    cFileChoice folder{text::Sjis("出力先のパス指定"), "", "bmp\\convert\\", true};
    // The answer lies outside the starting folder bmp/convert, and it is still stored relative to
    // the project.
    m_Shell.m_FileAnswers.push_back((m_Folder / "bmp/out").string());
    EXPECT_EQ(ChooseRowFile(folder), ".\\bmp\\out");
    EXPECT_EQ(m_Shell.m_FileDialogs.at(0).title, folder.title);
    // The row's backslashes reach the dialog as forward slashes. Only a part is searched for, so
    // whatever precedes it does not matter.
    EXPECT_NE(m_Shell.m_FileDialogs.at(0).folder.find("bmp/convert"), std::string::npos);
}

TEST_F(RowFileChoiceProjectTest, SeveralFilesAreEachMadeRelativeAndUnnameableOnesLeftOut) {
    // One inner list is the answer to one dialog, so a single push serves the first call and
    // leaves nothing for the second.
    m_Shell.m_FileListAnswers.push_back({(m_Folder / "bmp/a.bmp").string(),
                                         (m_Folder / "bmp/\xF0\x9F\x98\x80.bmp").string(),
                                         (m_Folder / "b.bmp").string()});
    EXPECT_EQ(ChooseProjectFiles("t", "bmp\\", "BitmapFile ( *.bmp )", "*.bmp", "bmp"),
              (std::vector<std::string>{".\\bmp\\a.bmp", ".\\b.bmp"}));
    EXPECT_EQ(m_Shell.m_FileDialogs.at(0).defaultExtension, "bmp");
    EXPECT_TRUE(ChooseProjectFiles("t", "bmp\\", "", "", "").empty());  // cancelled
}

}  // namespace
