// data\System.dat: the layout of a new project's settings, round trips, and
// the files older versions wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "app/Project.h"
#include "base/Log.h"
#include "persist/DataVersion.h"
#include "settings/System.h"
#include "settings/SystemBytes.h"
#include "settings/SystemTables.h"
#include "support/Bytes.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace sysbytes;
using text::Sjis;

// The file of a new project, written out from the layout.
cBytes NewSystemFile() {
    cBytes b;
    // The file opens with the version and the number of fields that follow. The 34 counts the
    // three key colour bytes as a single field: 25 words before them, the colour, then 8 words.
    // Adding a setting to the layout means raising this count as well as writing its value.
    b.I32(576).U32(34);
    b.U32(0).U32(100).U32(1).U32(0);        // 1UP on clear, score per 1UP, hide when paused, symbol images
    b.U32(60).U32(0).U32(0).U32(1).U32(1);  // font, even spacing, test flows, replay keys, title picture
    b.U32(1).U32(1).U32(1).U32(40).U32(1);  // story shares lives, back to map, lives on map, worlds, all open
    b.U32(1).U32(1).U32(1).U32(1);          // story: high score, total score, restore variables, retry
    b.U32(1).U32(1).U32(1).U32(1);          // challenge: the same
    b.U32(1).U32(0);                        // free and test restore variables
    b.U32(0).U8(0).U8(0).U8(0);             // bitmap colours, key colour
    b.U32(0).U32(0).U32(0).U32(0);          // auto-scroll, flying giants, death effect, invincibility effect
    b.U32(16).U32(0).U32(0).U32(0);         // effect speed, colour animation, flow conditions, thunder shots
    b.U32(1).Str("");                       // game title

    // From here on the file holds lists, each with its own count in front. The 25 flags are single
    // bytes, written raw, so their order in this array is their order in the file.
    const uint8_t stock[25] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};
    b.U32(25).Raw(stock, 25);
    // A second list of the same length, again one byte per entry. Only entries 11 and 12 start at
    // 1, whereas a file from before version 501 gets 0 in all 25.
    b.U32(25);
    for (int i = 0; i < 25; ++i) b.U8(i == 11 || i == 12 ? 1 : 0);

    const char* statusTexts[5] = {"スコア", "スコア", "HP", "SP", "人"};
    const uint32_t digits[5] = {4, 3, 0, 0, 2};
    // Each of the five items is a small record shaped like the file itself: a field count (4), the
    // fields, a string count (1) and the string. Only the third field and the text differ between
    // items, so those two come from the arrays above.
    b.U32(5);
    for (int i = 0; i < 5; ++i) b.U32(4).U32(1).U32(1).U32(digits[i]).U32(0).U32(1).Str(Sjis(statusTexts[i]));

    b.U32(4).I32(5).I32(5).I32(5).I32(99);
    b.U32(4).I32(1).I32(1).I32(1).I32(1);
    // Four records follow, each with one field, no strings and a list of five bytes of its own.
    // The last record differs from the first three: its field and its five bytes are 0 instead of
    // 1.
    b.U32(4);
    for (int i = 0; i < 3; ++i) b.U32(1).U32(1).U32(0).U32(5).U8(1).U8(1).U8(1).U8(1).U8(1);
    b.U32(1).U32(0).U32(0).U32(5).U8(0).U8(0).U8(0).U8(0).U8(0);

    const char* terms[28] = {"ワールド",
                             "ステージ",
                             "スコア",
                             "ハイスコア",
                             "トータルスコア",
                             "スコア",
                             "残り時間",
                             "クリア時間",
                             "残りHP",
                             "残りSP",
                             "ステージに挑む",
                             "やっぱりやめる",
                             "セーブする",
                             "やっぱりやめる",
                             "オートセーブＯＮ",
                             "オートセーブＯＦＦ",
                             "保存先が不明です！一度は「セーブ」して下さい！",
                             "タイトルへ戻る",
                             "やっぱりやめる",
                             "しゅうりょう",
                             "つづける",
                             "リトライ",
                             "リトライ",
                             "マップへ戻る",
                             "Vキーでジャンルの切り替え",
                             "スペースキーでタイトルへ戻る",
                             "スペースキーで終了",
                             "F3キーでランキングへ登録"};
    b.U32(28);
    for (const char* t : terms) b.Str(Sjis(t));
    // The 17 empty strings still have to be written one by one, because the count promises 17
    // entries and the next list starts right after them.
    b.U32(17);
    for (int i = 0; i < 17; ++i) b.Str("");
    b.U32(4).I32(0).I32(0).I32(0).I32(0);
    b.U32(4).U8(1).U8(1).U8(1).U8(1);

    // Writes one menu: the number of items, then for each item a field count of 1, the field
    // itself (1), a string count of 1 and the text. The menus differ only in their texts, and they
    // must be written in the order of the calls below.
    auto menu = [&b](std::initializer_list<const char*> texts) {
        b.U32(static_cast<uint32_t>(texts.size()));
        for (const char* t : texts) b.U32(1).U32(1).U32(1).Str(Sjis(t));
    };
    menu({"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"});
    menu({"セーブ", "オートセーブ", "もどる", "タイトルへ"});
    menu({"BGM", "SE", "ランキング登録", "ランキング登録名", "もどる", ""});

    // One entry of the key list. In the file the two fields, kind and number, come before the two
    // strings, the key and its text default, so the order here is not the order on disk.
    struct cKey {
        const char* key;
        uint32_t kind;
        int32_t number;
    };
    const cKey keys[9] = {{"Direct3D", 0, 2},        {"WindowMode", 0, 0},    {"Bpp", 0, 0},
                          {"VSync", 0, 2},           {"D3D_FontCache", 0, 0}, {"DD_FontCache", 0, 1},
                          {"DD_VideoStretch", 0, 0}, {"ShowFps", 0, 1},       {"FreeStage", 1, 0}};
    b.U32(9);
    // The leading 2 counts the fields and the second 2 counts the strings. FreeStage is the one
    // entry of kind 1, a text entry, and its number is written all the same.
    for (const cKey& k : keys) b.U32(2).U32(k.kind).I32(k.number).U32(2).Str(k.key).Str("");
    return b;
}

// Reduces a menu to its texts, so that a test can compare the whole list, order included, in one
// expectation.
std::vector<std::string> Texts(const std::vector<cEdMenuItem>& items) {
    std::vector<std::string> texts;
    for (const cEdMenuItem& item : items) texts.push_back(item.m_Text);
    return texts;
}

// Does the same for the ini entries, leaving kinds and defaults to separate checks.
std::vector<std::string> Keys(const cEdSystem& s) {
    std::vector<std::string> keys;
    for (const cEdIniEntry& entry : s.m_IniEntries) keys.push_back(entry.m_Key);
    return keys;
}

// Runs each test on a project whose music list is long enough for the values in the test files,
// and offers LoadOver, on which the migration tests are built.
class SystemFileTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // Loading and saving turn a menu music number outside this list into 0. Eight entries let
        // the numbers 0 to 7 through; tests of that check set the size again themselves.
        g_Project.m_Database.m_Bgms.resize(8);  // every menu music of the fixtures names a piece
    }

    // Loads a file of `version` into settings that held `before` in every
    // field, so a field the file lacks shows whether a migration set it.
    cEdSystem LoadOver(int version, uint32_t marker = 7) {
        cEdSystem s;
        // The first file is of the current version and carries the marker 9, the second normally
        // carries 7. After both loads, a 7 came from the old file, a 9 would mean the field was
        // left alone, and another value was set by the load.
        WriteFile("before.dat", SystemFileOf(576, 9).Get());
        // EXPECT is used because the fatal ASSERT macros need a function that returns void, and
        // this one returns the settings.
        EXPECT_EQ(s.LoadFile("before.dat"), 1);
        WriteFile("old.dat", SystemFileOf(version, marker).Get());
        EXPECT_EQ(s.LoadFile("old.dat"), 1) << "version " << version;
        return s;
    }
};

TEST_F(SystemFileTest, NewSettingsAreWrittenByteForByte) {
    cEdSystem s;
    ASSERT_EQ(s.SaveFile("System.dat"), 1);
    EXPECT_EQ(ReadFile("System.dat"), NewSystemFile().Get());
    // The file stores the font only as a number, so the name is checked too: entry 60 of the list
    // must stay this font. The list's length is checked with it, as an entry added or removed
    // would change what stored numbers mean.
    EXPECT_EQ(SystemFonts()[s.m_Font], std::string("ＭＳ Ｐゴシック"));
    EXPECT_EQ(SystemFonts().size(), 122u);
}

TEST_F(SystemFileTest, CurrentFilesRoundTripByteForByte) {
    // The new project file covers the defaults. The second file carries the marker, so a field
    // that is skipped on reading and written back with its default would show up as a difference.
    for (const cBytes& file : {NewSystemFile(), SystemFileOf(576, 7)}) {
        WriteFile("in.dat", file.Get());
        cEdSystem s;
        ASSERT_EQ(s.LoadFile("in.dat"), 1);
        ASSERT_EQ(s.SaveFile("out.dat"), 1);
        EXPECT_EQ(ReadFile("out.dat"), file.Get());
    }
}

// Each rule: the value a file just below the threshold gets, and the file's
// own value from the threshold on.
TEST_F(SystemFileTest, MigrationsSetWhatOlderFilesLack) {
    using cGet = std::function<std::vector<long long>(const cEdSystem&)>;
    // Wraps a pointer to a single setting in a getter that returns a list of one value. Single
    // settings, lists and the key colour can then share one table and one comparison.
    auto one = [](uint32_t cEdSystem::*member) {
        return cGet([member](const cEdSystem& s) { return std::vector<long long>{s.*member}; });
    };
    // Does the same for a list member, widening each element to long long. The generic parameter
    // accepts lists with different element types.
    auto all = [](auto cEdSystem::*member) {
        return cGet(
            [member](const cEdSystem& s) { return std::vector<long long>((s.*member).begin(), (s.*member).end()); });
    };
    // The threshold is the first version whose own value is kept, so the version just before it is
    // the last one to get the value in below.
    struct cRule {
        const char* what;
        int threshold;
        cGet get;
        std::vector<long long> below;
        std::vector<long long> fromFile;
    };
    const std::vector<long long> seven = {7};
    // Most rows expect the marker 7 from the threshold on; music loop and the reset flags expect 0
    // and 2, the values their rows spell out. The values in below are not always a new project's:
    // an old file gets 0 for the title picture, for example, while a new project has 1.
    const std::vector<cRule> rules = {
        {"test flows", 113, one(&cEdSystem::m_TestFlowsAlways), {0}, seven},
        {"title picture", 157, one(&cEdSystem::m_TitlePicture), {0}, seven},
        {"story high score", 167, one(&cEdSystem::m_StoryHighScore), {1}, seven},
        {"challenge total score", 167, one(&cEdSystem::m_ChallengeTotalScore), {1}, seven},
        {"even spacing", 170, one(&cEdSystem::m_EvenSpacing), {0}, seven},
        {"replay keys", 184, one(&cEdSystem::m_ReplayKeys), {1}, seven},
        {"1UP on clear", 185, one(&cEdSystem::m_OneUpOnClear), {1}, seven},
        {"bitmap colours", 187, one(&cEdSystem::m_BitmapColours), {0}, seven},
        {"key colour",
         187,
         [](const cEdSystem& s) { return std::vector<long long>(s.m_KeyColour, s.m_KeyColour + 3); },
         {0, 177, 0},
         {7, 7, 7}},
        {"story restore variables", 188, one(&cEdSystem::m_StoryRestoreVars), {1}, seven},
        {"free restore variables", 188, one(&cEdSystem::m_FreeRestoreVars), {1}, seven},
        {"endless lives", 191, all(&cEdSystem::m_EndlessLives), {0, 0, 0, 1}, {7, 7, 7, 7}},
        {"back to map", 191, one(&cEdSystem::m_BackToMapOnDeath), {0}, seven},
        {"lives on map", 191, one(&cEdSystem::m_LivesOnMap), {0}, seven},
        {"test restore variables", 192, one(&cEdSystem::m_TestRestoreVars), {1}, seven},
        {"music loop", 202, all(&cEdSystem::m_MusicLoop), {1, 1, 1, 1}, {0, 0, 0, 0}},
        {"status show number",
         204,
         [](const cEdSystem& s) {
             std::vector<long long> v;
             for (const cEdStatusItem& item : s.m_StatusItems) v.push_back(item.m_ShowNumber);
             return v;
         },
         {1, 1, 1, 1, 1},
         {7, 7, 7, 7, 7}},
        {"font", 205, one(&cEdSystem::m_Font), {60}, seven},
        {"compat auto-scroll", 214, one(&cEdSystem::m_CompatAutoScroll), {1}, seven},
        {"story retry", 224, one(&cEdSystem::m_StoryRetry), {0}, seven},
        {"challenge retry", 224, one(&cEdSystem::m_ChallengeRetry), {0}, seven},
        {"compat flying giants", 261, one(&cEdSystem::m_CompatFlyingGiants), {1}, seven},
        {"death effect", 272, one(&cEdSystem::m_DeathEffectOnForcedDeath), {0}, seven},
        {"invincibility effect", 287, one(&cEdSystem::m_InvincibleEffect), {0}, seven},
        {"colour animation with 24-bit bitmaps", 289, one(&cEdSystem::m_ColourAnimation8), {0}, seven},
        {"reset flags", 501, all(&cEdSystem::m_StockReset), std::vector<long long>(25, 0),
         std::vector<long long>(25, 2)},
        {"effect speed", 515, one(&cEdSystem::m_EffectSpeed), {16}, seven},
        {"compat flow conditions", 525, one(&cEdSystem::m_CompatFlowConditions), {1}, seven},
        {"compat thunder shots", 555, one(&cEdSystem::m_CompatThunderShots), {1}, seven},
    };
    for (const cRule& rule : rules) {
        SCOPED_TRACE(rule.what);
        // Both sides of the threshold are loaded, so a limit that is off by one version fails. For
        // the test flows, version 112 must give 0 and version 113 must give 7.
        EXPECT_EQ(rule.get(LoadOver(rule.threshold - 1)), rule.below);
        EXPECT_EQ(rule.get(LoadOver(rule.threshold)), rule.fromFile);
    }
}

TEST_F(SystemFileTest, Version167GetsTheEntriesAddedSince) {
    cEdSystem s = LoadOver(167);

    // 22 stock flags: defence (then 16) stocked, body-hit range (14) and
    // auto-scroll sync (9) inserted unstocked, the others moved behind them.
    std::vector<uint8_t> stock;
    // The flags in the old file are numbered from 0x10, so each value tells its old position and a
    // flag moved to the wrong place is noticed.
    for (int i = 0; i < 9; ++i) stock.push_back(static_cast<uint8_t>(0x10 + i));
    stock.push_back(0);
    for (int i = 9; i < 14; ++i) stock.push_back(static_cast<uint8_t>(0x10 + i));
    stock.push_back(0);
    stock.push_back(0x10 + 14);
    stock.push_back(0x10 + 15);
    // This entry lands at index 18: 9 old flags, 1 inserted, 5 old, 1 inserted and 2 old come
    // before it. The check of row 18's label below ties that index to the right row. A new project
    // has 0 here, so the migrated value is not simply the default.
    stock.push_back(1);
    for (int i = 16; i < 22; ++i) stock.push_back(static_cast<uint8_t>(0x10 + i));
    EXPECT_EQ(s.m_Stock, stock);
    EXPECT_EQ(StockRows()[18].label, std::string("防御力"));

    // 21 terms: the HP/SP ranking words at 8 and 9, the auto-save words at
    // 14..16, retry and back-to-map at 22 and 23.
    std::vector<std::string> terms;
    // The old words are named t0 to t20 after their old positions. With the seven inserted ones
    // the list reaches 28, the length in a new project's file.
    for (int i = 0; i < 8; ++i) terms.push_back("t" + std::to_string(i));
    terms.push_back(Sjis("残りHP"));
    terms.push_back(Sjis("残りSP"));
    for (int i = 8; i < 12; ++i) terms.push_back("t" + std::to_string(i));
    terms.push_back(Sjis("オートセーブＯＮ"));
    terms.push_back(Sjis("オートセーブＯＦＦ"));
    terms.push_back(Sjis("保存先が不明です！一度は「セーブ」して下さい！"));
    for (int i = 12; i < 17; ++i) terms.push_back("t" + std::to_string(i));
    terms.push_back(Sjis("リトライ"));
    terms.push_back(Sjis("マップへ戻る"));
    for (int i = 17; i < 21; ++i) terms.push_back("t" + std::to_string(i));
    EXPECT_EQ(s.m_Terms, terms);

    // The three old items keep their order and the new one goes in at index 1, the same place it
    // has in a new project's menu.
    EXPECT_EQ(Texts(s.m_WorldMapMenu), (std::vector<std::string>{"m0", Sjis("オートセーブ"), "m1", "m2"}));
    EXPECT_EQ(s.m_WorldMapMenu[1].m_Show, 1u);

    // Rankings are not in the file; items 3 and 4 (HP and SP left) are cleared.
    for (const cEdRanking& ranking : s.m_Rankings) {
        EXPECT_EQ(ranking.m_Items, (std::vector<uint8_t>{1, 1, 1, 0, 0}));
    }
    // Before 187 the bitmaps were 8-bit, so the colour animation runs.
    EXPECT_EQ(s.m_ColourAnimation8, 1u);
}

TEST_F(SystemFileTest, SystemIniKeysOfOlderFiles) {
    const std::vector<std::string> current = {"Direct3D",     "WindowMode",      "Bpp",     "VSync",    "D3D_FontCache",
                                              "DD_FontCache", "DD_VideoStretch", "ShowFps", "FreeStage"};
    // These versions lie around the points where the expected keys change. 285 is the last before
    // the change at 286, 566 still lacks DD_VideoStretch, 567 has it but not the two font cache
    // keys, and 576 has all nine.
    for (int version : {285, 566, 567, 576}) {
        SCOPED_TRACE(version);
        cEdSystem s = LoadOver(version);
        EXPECT_EQ(Keys(s), current);
        for (const cEdIniEntry& entry : s.m_IniEntries) {
            // FreeStage is the only text entry. The check also covers inserted keys, which must
            // arrive with the right kind and an empty text default.
            EXPECT_EQ(entry.m_Kind, entry.m_Key == "FreeStage" ? kIniText : kIniNumber);
            EXPECT_EQ(entry.m_TextDefault, "");
        }
        // Looks a key up by name, so the number checks do not depend on its position. A missing
        // key gives -1, which none of the expectations below accepts.
        auto number = [&s](const char* key) {
            for (const cEdIniEntry& entry : s.m_IniEntries) {
                if (entry.m_Key == key) return entry.m_NumberDefault;
            }
            return -1;
        };
        // Inserted keys get their defaults; VSync above 2 became 2 at 286.
        EXPECT_EQ(number("Direct3D"), version < 286 ? 1 : 7);
        // At 285 the stored 7 is lowered to 2, while from 286 on it is kept as it stands, even
        // though it is above 2.
        EXPECT_EQ(number("VSync"), version < 286 ? 2 : 7);
        EXPECT_EQ(number("DD_VideoStretch"), version < 567 ? 0 : 7);
        EXPECT_EQ(number("D3D_FontCache"), version < 568 ? 0 : 7);
        EXPECT_EQ(number("DD_FontCache"), version < 568 ? 1 : 7);
    }
}

TEST_F(SystemFileTest, VSyncDefaultAboveTwoBecomesTwoBefore286) {
    // Version 285 is the last one to which the limit applies. The pairs take values below, at and
    // just above it: 1 stays 1, 2 stays 2 and 3 becomes 2.
    for (auto [stored, loaded] : {std::pair{1, 1}, {2, 2}, {3, 2}}) {
        cEdSystem s = LoadOver(285, static_cast<uint32_t>(stored));
        // The key is confirmed first because the next line reads the entry by position, and keys
        // inserted during the load shift positions.
        ASSERT_EQ(s.m_IniEntries[3].m_Key, "VSync");
        EXPECT_EQ(s.m_IniEntries[3].m_NumberDefault, loaded) << stored;
    }
}

// Versions 221 to 259 wrote one more word after the auto-scroll switch.
TEST_F(SystemFileTest, DiscardedWordOfVersions221To259) {
    // 221 and 259 are the first and last versions with the extra word, and 220 and 260 are their
    // neighbours without it. If the reader skipped the word in the wrong versions, everything
    // behind it would be read four bytes out of place.
    for (int version : {220, 221, 230, 259, 260}) {
        SCOPED_TRACE(version);
        WriteFile("old.dat", SystemFileOf(version, 7).Get());
        cEdSystem s;
        ASSERT_EQ(s.LoadFile("old.dat"), 1);
        EXPECT_EQ(s.m_CompatAutoScroll, 7u);
        EXPECT_EQ(s.m_Terms[0], "t0");  // the children follow the word
        ASSERT_EQ(s.SaveFile("new.dat"), 1);
        auto bytes = ReadFile("new.dat");
        uint32_t fieldCount;
        // The field count is the second word of the file, right after the version. It must be that
        // of a new file, which shows that the extra word is not carried along as a field.
        std::memcpy(&fieldCount, bytes.data() + 4, 4);
        EXPECT_EQ(fieldCount, 34u);
        // Looks for the four bytes of the discarded value at every offset, not just at word
        // boundaries, as strings of varying length move later data off them.
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(&kDiscarded),
                              reinterpret_cast<const char*>(&kDiscarded) + 4),
                  bytes.end());
    }
}

TEST_F(SystemFileTest, ShortVectorsAreFilledWithNewProjectValues) {
    // A current file whose menu music holds two entries and whose ranking 1 holds three items.
    cEdSystem s;
    // The save writes the lists at the length they have, so these short ones reach the file. It is
    // the load that fills them up.
    s.m_MenuMusic = {3, 4};
    s.m_Rankings[1].m_Items = {0, 0, 0};
    s.m_Terms.resize(10);
    ASSERT_EQ(s.SaveFile("short.dat"), 1);
    cEdSystem t;
    ASSERT_EQ(t.LoadFile("short.dat"), 1);
    EXPECT_EQ(t.m_MenuMusic, (std::vector<int32_t>{3, 4, 0, 0}));
    // The two missing items come back as 0, although a new project has 1 in all five items of this
    // ranking.
    EXPECT_EQ(t.m_Rankings[1].m_Items, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
    ASSERT_EQ(t.m_Terms.size(), 28u);
    // The last word is checked because filling goes by position: entry 27 must get its own default
    // text, not just some text.
    EXPECT_EQ(t.m_Terms[27], Sjis("F3キーでランキングへ登録"));
}

TEST_F(SystemFileTest, DamagedFilesLeaveTheSettingsUnchanged) {
    std::vector<char> good = NewSystemFile().Get();
    // Losing ten bytes at the end makes the load fail only after nearly everything has been read,
    // when a reader that wrote straight into the settings would already have changed them.
    std::vector<char> truncated(good.begin(), good.end() - 10);
    cBytes hugeStock;
    // The header is complete but has no fields and no strings, and the first list claims
    // 2147483647 entries with nothing behind the count. The load has to refuse it.
    hugeStock.I32(576).U32(0).U32(0).U32(0x7FFFFFFF);
    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    for (const std::vector<char>& bytes : {truncated, hugeStock.Get()}) {
        WriteFile("bad.dat", bytes);
        cEdSystem s;
        // 12 is neither the default nor the 40 stored in the truncated file, so it survives only
        // if the failed load has touched nothing.
        s.m_WorldCount = 12;
        EXPECT_EQ(s.LoadFile("bad.dat"), 0);
        EXPECT_EQ(s.m_WorldCount, 12u);
        EXPECT_EQ(s.m_Terms.size(), 28u);
    }
    CreateReportLog("");
}

TEST_F(SystemFileTest, MenuMusicOutsideTheBgmListBecomesNone) {
    g_Project.m_Database.m_Bgms.resize(3);
    cEdSystem s;
    // With three pieces the valid numbers are 0 to 2. 5 and 3 are too high and -1 is too low, so
    // all three become 0 and only the 2 stays. The expectation reads the same object, so saving
    // corrects the settings in memory as well.
    s.m_MenuMusic = {5, 2, -1, 3};
    ASSERT_EQ(s.SaveFile("System.dat"), 1);
    EXPECT_EQ(s.m_MenuMusic, (std::vector<int32_t>{0, 2, 0, 0}));

    // With eight pieces the save keeps all four numbers. The list is then cut to three before
    // loading, so the zeros for 5 and 7 can only come from the check made while loading.
    g_Project.m_Database.m_Bgms.resize(8);
    s.m_MenuMusic = {5, 2, 7, 1};
    ASSERT_EQ(s.SaveFile("System.dat"), 1);
    g_Project.m_Database.m_Bgms.resize(3);
    cEdSystem loaded;
    ASSERT_EQ(loaded.LoadFile("System.dat"), 1);
    EXPECT_EQ(loaded.m_MenuMusic, (std::vector<int32_t>{0, 2, 0, 1}));
}

}  // namespace
