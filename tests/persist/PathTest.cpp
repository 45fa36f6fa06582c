/*
 * Checks the path helpers that translate between stored paths, which use backslashes and
 * Shift-JIS, and the native paths of the file system. The first tests work on strings alone; the
 * later ones create files in the fixture's folder, because case matching, relative forms, version
 * search and listing depend on what is on disk or where the project lies.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/Path.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

using text::Sjis;

class PathTest : public cTestProject {};

TEST_F(PathTest, StripDirectorySkipsTrailBytesThatLookLikeBackslashes) {
    // The second byte of this character equals the backslash code, so a plain byte search would
    // cut the character in half.
    EXPECT_EQ(StripDirectory("bmp\\" + Sjis("表")), Sjis("表"));  // 95 5C
    EXPECT_EQ(StripDirectory(Sjis("ソ") + "\\a.bmp"), "a.bmp");    // 83 5C
    EXPECT_EQ(StripDirectory("data\\stg4\\Foo.stg4_576"), "Foo.stg4_576");
    EXPECT_EQ(StripDirectory("plain"), "plain");
}

TEST_F(PathTest, ExtensionsAreFoundAndReplacedAtTheLastDot) {
    EXPECT_EQ(ReplaceExtension("data\\stg4\\Default.stg4_***", "stg4"), "data\\stg4\\Default.stg4");
    // A null extension removes the last one together with its dot.
    EXPECT_EQ(ReplaceExtension("a.b.c", nullptr), "a.b");
    EXPECT_FALSE(ReplaceExtension("noext", "x").has_value());
    EXPECT_EQ(FileExtension("wave\\jump.wav"), "wav");
    EXPECT_EQ(FileExtension("noext"), "");
}

TEST_F(PathTest, NativePathConvertsAndMatchesCaseInsensitively) {
    std::filesystem::create_directories(m_Folder / "Data" / "DataBase");
    WriteFile("Data/DataBase/Anime.DAT", {'x'});
    EXPECT_EQ(NativePath("data\\database\\anime.dat"), "Data/DataBase/Anime.DAT");
    EXPECT_EQ(NativePath("data\\new.dat"), "Data/new.dat");  // a new file keeps its name
    EXPECT_EQ(NativePath(Sjis("表\\x")), "表/x");
}

TEST_F(PathTest, FullAndRelativeFormsRoundTrip) {
    std::string full = MakeFullPath("bmp\\a.bmp");
    EXPECT_TRUE(IsAbsolutePath(full));
    EXPECT_EQ(NativePath(full), (m_Folder / "bmp" / "a.bmp").string());
    EXPECT_EQ(MakeRelativePath(full), ".\\bmp\\a.bmp");
    EXPECT_EQ(MakeRelativePath("bmp\\a.bmp"), "bmp\\a.bmp");
    // The file lies beside the project folder, so one step up is enough; another drive has no
    // relative form.
    EXPECT_EQ(MakeRelativePath(*StoredPath(m_Folder.parent_path().string() + "/other/x.bmp")), "..\\other\\x.bmp");
    EXPECT_FALSE(MakeRelativePath("D:\\x.bmp").has_value());
}

TEST_F(PathTest, FindsTheNewestVersionAndListsFiles) {
    WriteFile("data/stg4/Default.stg4_560", {'a'});
    WriteFile("data/stg4/Default.stg4_576", {'b'});
    // The higher number belongs to another stage name and must not win.
    WriteFile("data/stg4/Other.stg4_999", {'c'});
    EXPECT_EQ(FindNewestVersionFile("data\\stg4\\Default.stg4_***", "stg4"), "data\\stg4\\Default.stg4_576");
    EXPECT_FALSE(FindNewestVersionFile("data\\stg4\\None.stg4_***", "stg4").has_value());
    EXPECT_FALSE(FindNewestVersionFile("data\\stg4\\NoDot", "stg4").has_value());

    WriteFile("data/plt4/b.plt4", {'x'});
    // Created after b and with an upper-case extension: the listing is sorted, and the extension
    // matches in either case.
    WriteFile("data/plt4/a.PLT4", {'x'});
    WriteFile("data/plt4/c.txt", {'x'});
    std::vector<std::string> found;
    ListFiles("data\\plt4", "plt4", found);
    EXPECT_EQ(found, (std::vector<std::string>{"data\\plt4\\a.PLT4", "data\\plt4\\b.plt4"}));
}
