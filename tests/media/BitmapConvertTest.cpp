// The bitmap conversion tool: which colour number each pixel becomes, the
// file written, where it goes and the messages of a failed conversion.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "media/BitmapConvert.h"
#include "media/BmpBuilder.h"
#include "settings/EditConfig.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace bmptest;
using text::Sjis;

// The second palette is grey (entry i is grey i), so a grey input colour is
// matched to its own number.
cPalettes GreyPalettes() {
    cPalettes palettes;
    // One colour fills the whole first palette, so an entry copied from it can be told from the
    // greys by its red value of 1.
    palettes.m_Palette.fill(Quad(1, 2, 3));
    palettes.m_Palette2 = GreyTable();
    return palettes;
}

// The nearest colour is found first and a reserved number is swapped afterwards. Grey 208 becomes
// 16, not 207, although 207 is the closest grey left, so the search itself is not narrowed. 0 and
// 255 have substitutes of their own, 52 and 31.
TEST(BitmapConvertIndexTest, MatchedNumbersAvoidTheReservedOnesAndOptionsComeFirst) {
    const cPalettes palettes = GreyPalettes();
    const struct {
        const char* what;
        // This is the pixel's number in the input, which the transparent and line options compare;
        // matching uses the colour behind it.
        uint8_t pixel;
        uint8_t grey;  // the pixel's colour in the input palette
        std::function<void(cBitmapConvertSettings&)> settings;
        uint8_t expected;
    } cases[] = {
        {"ordinary colour", 3, 100, {}, 100},
        {"nearest 5", 3, 5, {}, 16},
        {"nearest 15", 3, 15, {}, 16},
        {"nearest 16", 3, 16, {}, 16},
        {"nearest 207", 3, 207, {}, 207},
        {"nearest 208", 3, 208, {}, 16},
        {"nearest 254", 3, 254, {}, 16},
        {"nearest 0", 3, 0, {}, 52},
        {"nearest 255", 3, 255, {}, 31},
        {"transparent number", 0, 100, {}, 0},
        {"transparent number 7", 7, 100, [](auto& s) { s.m_TransparentNumber = 7; }, 0},
        {"transparency off", 0, 100, [](auto& s) { s.m_UseTransparent = false; }, 100},
        {"line colour", 1, 100,
         [](auto& s) {
             // The line colour comes out as the number set here. The pixel's grey 100 plays no
             // part.
             s.m_ReplaceLine = true;
             s.m_LineIn = 1;
             s.m_LineOut = 12;
         },
         12},
        {"transparency before the line colour", 1, 100,
         [](auto& s) {
             // Number 1 is both transparent and the line colour here, and the result 0 shows that
             // transparency is tested first.
             s.m_TransparentNumber = 1;
             s.m_ReplaceLine = true;
             s.m_LineIn = 1;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cBitmapConvertSettings settings;
        // Rows with {} hold an empty std::function, which would throw if called. They run on the
        // default settings, where number 0 is transparent.
        if (c.settings) c.settings(settings);
        cColourTable input = GreyTable();
        // Only the entry of the tested pixel is recoloured, so its number and its colour differ in
        // most cases.
        input[c.pixel] = Quad(c.grey, c.grey, c.grey);
        EXPECT_EQ(ConvertedIndex(c.pixel, input, settings, palettes), c.expected);
    }
}

TEST(BitmapConvertIndexTest, TheWrittenPaletteTakesTheFixedColoursFromTheFirstPalette) {
    const cColourTable table = ConvertedPalette(GreyPalettes());
    // The two lists stand on either side of each border: 9 and 10, 15 and 16, 207 and 208, 239 and
    // 240. Red 1 marks the first palette, and red equal to the index marks the second.
    for (int i : {10, 15, 208, 239}) EXPECT_EQ(table[i].r, 1) << i;
    for (int i : {9, 16, 207, 240}) EXPECT_EQ(table[i].r, i) << i;
}

TEST(BitmapConvertPathTest, OutputsGoToTheFolderUnderTheirOwnNameOrOverTheInput) {
    cBitmapConvertSettings settings;
    // The input's own folders are dropped, so inputs of the same name from different folders share
    // one output path.
    EXPECT_EQ(ConvertedPath("bmp\\sub\\a.bmp", settings), "bmp\\convert\\a.bmp");
    // A folder that already ends in a backslash must not get a second one.
    settings.m_OutputFolder = "out\\";
    EXPECT_EQ(ConvertedPath("a.bmp", settings), "out\\a.bmp");
    // A test of the last byte alone would take this name for one that ends in a separator and join
    // the file name straight to it.
    settings.m_OutputFolder = Sjis("ソ");  // its second byte is a backslash
    EXPECT_EQ(ConvertedPath("a.bmp", settings), Sjis("ソ") + "\\a.bmp");
    // Without a folder the bare file name is left, which is relative to the current directory.
    settings.m_OutputFolder.clear();
    EXPECT_EQ(ConvertedPath("bmp\\a.bmp", settings), "a.bmp");
    // Overwriting returns the input path whole, whatever the output folder says.
    settings.m_Overwrite = true;
    EXPECT_EQ(ConvertedPath("bmp\\a.bmp", settings), "bmp\\a.bmp");
}

// The defaults are held by both cEdEditConfig and cBitmapConvertSettings, so a change to one has
// to be made in the other as well.
TEST(BitmapConvertPathTest, TheEditorConfigurationsDefaultsAreTheToolsDefaults) {
    const cBitmapConvertSettings fromConfig = BitmapConvertSettingsOf(cEdEditConfig());
    const cBitmapConvertSettings plain;
    EXPECT_EQ(fromConfig.m_UseTransparent, plain.m_UseTransparent);
    EXPECT_EQ(fromConfig.m_TransparentNumber, plain.m_TransparentNumber);
    EXPECT_EQ(fromConfig.m_ReplaceLine, plain.m_ReplaceLine);
    EXPECT_EQ(fromConfig.m_LineIn, plain.m_LineIn);
    EXPECT_EQ(fromConfig.m_LineOut, plain.m_LineOut);
    EXPECT_EQ(fromConfig.m_Overwrite, plain.m_Overwrite);
    EXPECT_EQ(fromConfig.m_OutputFolder, plain.m_OutputFolder);

    // Goes the other way: settings stored in a configuration must come back from it unchanged.
    cBitmapConvertSettings changed;
    changed.m_LineOut = 11;
    changed.m_Overwrite = true;
    cEdEditConfig config;
    StoreBitmapConvertSettings(changed, config);
    EXPECT_EQ(BitmapConvertSettingsOf(config).m_LineOut, 11);
    EXPECT_TRUE(BitmapConvertSettingsOf(config).m_Overwrite);
}

// Supplies a small picture, the bytes its conversion must give and the messages shown meanwhile.
// Input and Expected belong together: a change to the pixels or greys of one needs the other
// worked out again.
class BitmapConvertTest : public cTestProject {
protected:
    // 3 x 2 pixels (each row padded by a byte) in colours grey 100, 5 and 150.
    static cBmp Input() {
        cBmp bmp{3, 2, 8, false, {0, 1, 2, 2, 1, 0}, GreyTable()};
        bmp.palette[0] = Quad(100, 100, 100);
        bmp.palette[1] = Quad(5, 5, 5);
        bmp.palette[2] = Quad(150, 150, 150);
        return bmp;
    }
    std::vector<char> Expected() const {
        // Traced with the default settings: pixel 0 is transparent and stays 0, pixel 1 is grey 5,
        // a reserved match, and becomes 16, and pixel 2 is grey 150 and becomes 150.
        return cBmp{3, 2, 8, false, {0, 16, 150, 150, 16, 0}, ConvertedPalette(m_Palettes)}.Bytes();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : m_Shell.m_Shown) texts.push_back(text::SjisToUtf8(m.text));
        return texts;
    }

    cPalettes m_Palettes = GreyPalettes();
    cBitmapConvertSettings m_Settings;
};

TEST_F(BitmapConvertTest, TheFileKeepsItsHeadersAndPaddingWithTheNewPaletteAndPixels) {
    WriteFile("bmp/in.bmp", Input().Bytes());
    ASSERT_TRUE(ConvertBitmap("bmp\\out.bmp", "bmp\\in.bmp", m_Settings, m_Palettes));
    EXPECT_EQ(ReadFile("bmp/out.bmp"), Expected());
    // Writing to another path must leave the input as it was.
    EXPECT_EQ(ReadFile("bmp/in.bmp"), Input().Bytes());
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

TEST_F(BitmapConvertTest, AListIsConvertedIntoTheFolderOrOverItsInputsAndEndsWithOneMessage) {
    WriteFile("bmp/a.bmp", Input().Bytes());
    WriteFile("bmp/sub/b.bmp", Input().Bytes());
    // The folder has to exist beforehand, since a conversion into a missing one fails at opening
    // the output.
    std::filesystem::create_directories(m_Folder / "bmp/convert");
    // The missing second file is reported and left out of the count, and the run goes on to the
    // third: 2 of 3 are converted.
    EXPECT_EQ(RunBitmapConversion({"bmp\\a.bmp", "bmp\\none.bmp", "bmp\\sub\\b.bmp"}, m_Settings, m_Palettes, nullptr),
              2);
    EXPECT_EQ(ReadFile("bmp/convert/a.bmp"), Expected());
    EXPECT_EQ(ReadFile("bmp/convert/b.bmp"), Expected());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bmp\\none.bmp のロードに失敗！", "変換完了"}));
    EXPECT_EQ(m_Shell.m_Shown.back().caption, Sjis("変換完了！"));

    // The recorded messages pile up over a test, so they are cleared before each further run.
    m_Shell.m_Shown.clear();
    m_Settings.m_Overwrite = true;
    EXPECT_EQ(RunBitmapConversion({"bmp\\a.bmp"}, m_Settings, m_Palettes, nullptr), 1);
    EXPECT_EQ(ReadFile("bmp/a.bmp"), Expected());
    // No temporary file may remain beside an input that was replaced.
    EXPECT_FALSE(Exists("bmp/a.bmp.tmp"));

    m_Shell.m_Shown.clear();
    // An empty list does nothing at all, so even the closing message is left out.
    EXPECT_EQ(RunBitmapConversion({}, m_Settings, m_Palettes, nullptr), 0);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

TEST_F(BitmapConvertTest, AFailedConversionSaysWhyAndWritesNothing) {
    cBmp trueColour{1, 1, 24, false, {1, 2, 3}, {}};
    std::vector<char> fourBits = Input().Bytes();
    // Only the bit count in the header changes and the data stays as it was, so the refusal rests
    // on the header field.
    Put16(fourBits, kAtBits, 4);
    std::vector<char> cut = Input().Bytes();
    // One missing byte is enough for the file to count as cut, which adds a second line to the
    // load message.
    cut.pop_back();
    WriteFile("bmp/t24.bmp", trueColour.Bytes());
    WriteFile("bmp/t4.bmp", fourBits);
    WriteFile("bmp/cut.bmp", cut);
    WriteFile("bmp/in.bmp", Input().Bytes());
    const struct {
        const char* input;
        const char* output;
        const char* message;
    } cases[] = {
        {"bmp\\none.bmp", "bmp\\o.bmp", "bmp\\none.bmp のロードに失敗！"},
        {"bmp\\t24.bmp", "bmp\\o.bmp", "bmp\\t24.bmp は256色ではありません！"},
        {"bmp\\t4.bmp", "bmp\\o.bmp", "bmp\\t4.bmp は256色ではありません！"},
        {"bmp\\cut.bmp", "bmp\\o.bmp", "bmp\\cut.bmp のロードに失敗！\nファイルが途中で切れています。"},
        {"bmp\\in.bmp", "nofolder\\o.bmp", "nofolder\\o.bmp のオープンに失敗！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        m_Shell.m_Shown.clear();
        EXPECT_FALSE(ConvertBitmap(c.output, c.input, m_Settings, m_Palettes));
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        // A refused input must not leave an output behind, not even an empty one.
        EXPECT_FALSE(Exists("bmp/o.bmp"));
    }
}

}  // namespace
