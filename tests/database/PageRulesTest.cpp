// The rules behind the database pages: entry list, name from file, sword
// positions, anime patterns and preview, effect kinds.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

#include "database/AnimePreview.h"
#include "database/Database.h"
#include "database/EffectKinds.h"
#include "database/FrameRows.h"
#include "database/NameFromFile.h"
#include "database/SwordPosRows.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

TEST(EntryListTest, RowsAreNumberedFromTheFirstShownEntryAndPaddedToTheCount) {
    // Entry 0 of the sounds is reserved and not shown, so 121 records give 120 rows and row 0
    // shows sounds[1]. Numbers are padded to the digits of the row count: three for 120, one for
    // the three sets below.
    std::vector<cEdSound> sounds(121);
    sounds[1].m_Name = "first";
    sounds[120].m_Name = "last";
    auto rows = EntryRows(sounds);
    ASSERT_EQ(rows.size(), 120u);
    EXPECT_EQ(rows[0], "001 first");
    EXPECT_EQ(rows[1], "002 ");
    EXPECT_EQ(rows[119], "120 last");

    std::vector<cEdAnimeSet> sets(3);  // no reserved entry
    sets[0].m_Name = "zero";
    EXPECT_EQ(EntryRows(sets), (std::vector<std::string>{"1 zero", "2 ", "3 "}));
}

// NewEntry returns false and leaves the vector as it was once the maximum is reached. The limit is
// on shown entries, so it depends on whether the list has a reserved one.
TEST(EntryListTest, NewAppendsADefaultRecordBelowTheMaximumOnly) {
    std::vector<cEdAnime> animes(2);
    ASSERT_TRUE(NewEntry(animes));
    ASSERT_EQ(animes.size(), 3u);
    EXPECT_EQ(animes[2].m_Frames.size(), 1u);

    // 1000 records less the reserved one are 999 shown entries, which is the maximum.
    animes.resize(1000);  // 999 shown
    EXPECT_FALSE(NewEntry(animes));
    EXPECT_EQ(animes.size(), 1000u);

    // Sword types have no reserved entry, so their maximum of 99 is also the vector's size: 99 is
    // refused and 98 still grows.
    std::vector<cEdSwordType> swords(99);
    EXPECT_FALSE(NewEntry(swords));
    swords.resize(98);
    EXPECT_TRUE(NewEntry(swords));
    // A new sword type already holds one position lasting one unit, so at(0) is valid.
    EXPECT_EQ(swords.back().m_Positions.at(0).m_Time, 1);
}

TEST(EntryListTest, ClearResetsSelectedRecordsButNeverTheReservedEntry) {
    std::vector<cEdAnime> animes(3);
    for (cEdAnime& a : animes) {
        a.m_Name = "x";
        a.m_Frames.resize(4);
    }
    // The selection holds row numbers, not vector indices: row 0 is animes[1]. Row 5 lies past the
    // end. Row -1 would land on the reserved entry if the offset of one were added without a range
    // check.
    ClearEntries(animes, {0, 5, -1});
    EXPECT_EQ(animes[0].m_Name, "x");
    EXPECT_EQ(animes[1].m_Name, "");
    // Clearing puts the default record in place, so the four frames go back to one while the
    // entries after it keep their positions.
    EXPECT_EQ(animes[1].m_Frames.size(), 1u);
    EXPECT_EQ(animes[2].m_Name, "x");
}

// SetEntryCount takes the number of shown entries and returns the row to select afterwards, or
// nullopt when the count is refused and the vector stays untouched.
TEST(EntryListTest, CountIsResizedWithinItsRangeOnly) {
    struct cCase {
        const char* what;
        int count;
        int selected;
        std::optional<int> newSelection;
        std::size_t size;  // of the sound vector afterwards (starts at 6: five shown)
    };
    // For sounds the size is the count plus the reserved entry, so 8 gives 9. Cutting to 3 keeps
    // row 2, the last one left. Cutting to 2 removes the selected row 4, and the selection falls
    // back to row 0.
    const cCase cases[] = {
        {"grow", 8, 2, 2, 9},     {"cut keeps the selection", 3, 2, 2, 4}, {"cut past it", 2, 4, 0, 3},
        {"one", 1, 0, 0, 2},      {"zero refused", 0, 2, std::nullopt, 6}, {"1000 refused", 1000, 2, std::nullopt, 6},
        {"999", 999, 2, 2, 1000},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<cEdSound> sounds(6);
        sounds[5].m_Name = "kept";
        EXPECT_EQ(SetEntryCount(sounds, c.count, c.selected), c.newSelection);
        EXPECT_EQ(sounds.size(), c.size);
        // Entry 5 survives whenever the vector still reaches it, which covers growing and refused
        // counts.
        if (c.size >= 6) {
            EXPECT_EQ(sounds[5].m_Name, "kept");
        }
    }

    // Without a reserved entry the size equals the count, and the upper limit is 99 instead of
    // 999.
    std::vector<cEdSwordType> swords(3);
    EXPECT_EQ(SetEntryCount(swords, 100, 0), std::nullopt);
    EXPECT_EQ(swords.size(), 3u);
    EXPECT_EQ(SetEntryCount(swords, 99, 0), 0);
    EXPECT_EQ(swords.size(), 99u);
}

TEST(NameFromFileTest, NameIsTheFileNameWithoutFolderAndExtension) {
    struct cCase {
        std::string path;
        std::string name;  // after FollowFileName on the name "old"
    };
    // Only the last dot starts the extension, so "long.sword.bmp" keeps its first one. A dot in a
    // folder name does not count, and a path without an extension leaves the old name alone. On
    // the 12-byte limit: eight kana are 16 bytes and are cut to six, while eleven letters and one
    // kana are 13 bytes, and the kana goes whole.
    const cCase cases[] = {
        {"bmp\\sword\\long.sword.bmp", "long.sword"},
        {"wave\\jump.wav", "jump"},
        {"bmp\\noext", "old"},
        {"bmp\\dotted.dir\\noext", "old"},
        {"", "old"},
        {Sjis("bmp\\ソード.bmp"), Sjis("ソード")},                   // a trail byte 0x5C is not a folder
        {Sjis("wave\\あいうえおかきく.wav"), Sjis("あいうえおか")},  // held at 12 bytes
        {Sjis("wave\\abcdefghijkあ.wav"), "abcdefghijk"},            // without splitting a character
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::string name = "old";
        FollowFileName(name, 1, c.path);
        EXPECT_EQ(name, c.name);
    }
    std::string name = "old";
    // With 0 as the second argument the name does not follow the file, even for a path that would
    // give one.
    FollowFileName(name, 0, "wave\\jump.wav");
    EXPECT_EQ(name, "old");
}

TEST(SwordTypeTest, TotalTimeIsCappedAfterEachAddition) {
    EXPECT_EQ(cEdSwordType().TotalTime(), 1);
    EXPECT_EQ(cEdSwordType().m_Positions.at(0).m_FlipX, 1);
    struct cCase {
        std::vector<int32_t> times;
        int32_t total;
    };
    // The cap works on the running sum, not on the result: 9999 + 9999 is cut to 9999, and -5 then
    // gives 9994. In the last case 9999 + 2147483647 is 2147493646, more than a signed 32-bit
    // integer holds, so the addition must not wrap before the cap is applied.
    const cCase cases[] = {
        {{}, 0}, {{5, 7}, 12}, {{5000, 5000, 3}, 9999}, {{9999, 9999, -5}, 9994}, {{2147483647, 2147483647}, 9999},
    };
    for (const cCase& c : cases) {
        cEdSwordType sword;
        // The resize also drops the position a default sword type comes with, which is why the
        // empty case totals 0 and not 1.
        sword.m_Positions.resize(c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i) sword.m_Positions[i].m_Time = c.times[i];
        EXPECT_EQ(sword.TotalTime(), c.total);
    }
}

TEST(SwordTypeTest, PositionRowsNameDirectionOffsetSizeAndTime) {
    cEdSwordPos pos;
    pos.m_Direction = kSwordUp;
    pos.m_OffsetX = -8;
    pos.m_OffsetY = 4;
    pos.m_Width = 32;
    pos.m_Height = 16;
    pos.m_Time = 3;
    EXPECT_EQ(SwordPosRow(pos), Sjis("上(-8,4) 横32 縦16 時間3"));
    // An unknown direction only leaves its name out. The rest of the row is still written, so the
    // entry stays readable in the list.
    pos.m_Direction = 9;  // only a damaged file holds this
    EXPECT_EQ(SwordPosRow(pos), Sjis("(-8,4) 横32 縦16 時間3"));
}

TEST(ComboTextsTest, EnumValuesHaveTheirNamesAndUnknownValuesNone) {
    EXPECT_EQ(SampleSheetName(kSheetCharaBmp), Sjis("専用bmp"));
    // The count used as a value stands for no sheet and must give an empty text instead of reading
    // past the names.
    EXPECT_EQ(SampleSheetName(kSampleSheetCount), "");
    EXPECT_EQ(AnimeStateName(kStateFlyMove), Sjis("飛行移動"));
    EXPECT_EQ(GiantScaleLabel(kGiantScaleMin), Sjis("×4"));
    EXPECT_EQ(GiantScaleLabel(kGiantScaleMax), Sjis("×100"));
}

// The strip is 32 wide unless the giant flag is set, and only then is it multiplied by the scale:
// 3 gives 96. The results for damaged values show the scale held between 2 and 10.
TEST(CharaBmpTest, GiantBitmapsAreMirroredInStripsOfTheirCellWidth) {
    cEdCharaBmp bmp;
    bmp.m_GiantScale = 3;
    EXPECT_EQ(MirrorStripWidth(bmp), 32);
    bmp.m_Giant = 1;
    EXPECT_EQ(MirrorStripWidth(bmp), 96);
    bmp.m_GiantScale = 0;  // damaged
    EXPECT_EQ(MirrorStripWidth(bmp), 64);
    // The range has to be applied before any narrowing: read as a signed 32-bit number this scale
    // would be negative and end up at the lower limit, giving 64 instead of 320.
    bmp.m_GiantScale = 4000000000u;
    EXPECT_EQ(MirrorStripWidth(bmp), 320);
}

TEST(FrameRowsTest, RowsShowCellAndTime) {
    cEdAnimeFrame frame;
    frame.m_Cell = 2;
    frame.m_Time = 3;
    EXPECT_EQ(AnimeFrameRow(frame), "2-3");
    // A frame that runs a command is marked by a prefix before the cell and time.
    frame.m_RunCommand = 1;
    EXPECT_EQ(AnimeFrameRow(frame), Sjis("実行 2-3"));

    cEdEffectFrame effectFrame;
    // The time is left at its default, which is the 1 in the expected row.
    effectFrame.m_Cell = 640;
    EXPECT_EQ(EffectFrameRow(effectFrame), "640-1");
}

// A frame lasts six ticks per unit of time, so times 3 and 1 give 18 and 6 ticks and a loop of 24.
// The sequence keeps the bare cells and ends in a loop marker, while the preview adds the sample
// start: cells 2 and 5 show as 12 and 15.
TEST(AnimePreviewTest, FramesPlayForSixTicksPerTenthAndLoop) {
    cEdAnime anime;
    anime.m_SampleStart = 10;
    anime.m_Frames.resize(2);
    anime.m_Frames[0].m_Cell = 2;
    anime.m_Frames[0].m_Time = 3;
    anime.m_Frames[1].m_Cell = 5;
    anime.m_Frames[1].m_Time = 1;

    auto steps = PreviewSequence(anime.m_Frames);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].cell, 2);
    EXPECT_EQ(steps[0].ticks, 18);
    EXPECT_EQ(steps[1].ticks, 6);
    EXPECT_EQ(steps[2].ticks, kLoopMarker);

    cAnimePreview preview;
    preview.Start(anime);
    std::vector<int32_t> shown;
    // The frame is read before the tick, so the first entry is what Start alone shows. Fifty ticks
    // cover two full loops and the beginning of a third.
    for (int tick = 0; tick < 50; ++tick, preview.Tick()) shown.push_back(preview.Frame());
    for (int tick = 0; tick < 50; ++tick) EXPECT_EQ(shown[tick], tick % 24 < 18 ? 12 : 15) << tick;

    // With no frame to play, the preview stays on the sample start.
    anime.m_Frames.clear();  // only a damaged file has no frames
    preview.Start(anime);
    preview.Tick();
    EXPECT_EQ(preview.Frame(), 10);

    // The sample start is still 10, so adding it to the largest cell would overflow. The sum is
    // held at the maximum instead.
    anime.m_Frames.resize(1);
    anime.m_Frames[0].m_Cell = std::numeric_limits<int32_t>::max();  // damaged: no overflow past the sample start
    preview.Start(anime);
    EXPECT_EQ(preview.Frame(), std::numeric_limits<int32_t>::max());
}

// The frames shown over `ticks` ticks from the start, as runs of (frame, ticks).
std::vector<std::pair<int32_t, int>> ShownRuns(cAnimePreview& preview, int ticks) {
    std::vector<std::pair<int32_t, int>> runs;
    for (int tick = 0; tick < ticks; ++tick, preview.Tick()) {
        // A new run begins only when the shown frame changes, so a single frame that loops onto
        // itself stays one run.
        if (runs.empty() || runs.back().first != preview.Frame()) runs.emplace_back(preview.Frame(), 0);
        ++runs.back().second;
    }
    return runs;
}

// A frame of zero or negative time is never shown while another has a positive one, and the loop
// passes over it at the start, middle and end alike. If no frame has a positive time, the first
// one stays on show, so the preview must not go on searching forever.
TEST(AnimePreviewTest, EffectFramesPlayFromTheirCellsAndFramesOfTimeZeroArePassedOver) {
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> frames;  // (cell, time)
        std::vector<std::pair<int32_t, int>> shown;       // over 40 ticks
    } cases[] = {
        {"plays and loops", {{3, 1}, {7, 2}}, {{3, 6}, {7, 12}, {3, 6}, {7, 12}, {3, 4}}},
        {"a zero between", {{3, 1}, {9, 0}, {7, 2}}, {{3, 6}, {7, 12}, {3, 6}, {7, 12}, {3, 4}}},
        {"a zero first", {{4, 0}, {5, 1}, {6, 1}}, {{5, 6}, {6, 6}, {5, 6}, {6, 6}, {5, 6}, {6, 6}, {5, 4}}},
        {"a zero last", {{1, 1}, {2, 0}}, {{1, 40}}},
        {"every frame zero", {{4, 0}, {9, 0}}, {{4, 40}}},
        {"a negative time (damaged)", {{2, -5}, {6, 1}}, {{6, 40}}},
        {"one frame", {{640, 999}}, {{640, 40}}},
        {"no frames (damaged)", {}, {{0, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cEdEffect effect;
        // Frames are added to the effect's list as it comes, so the expected runs rely on a new
        // effect having none.
        for (const auto& [cell, time] : c.frames) {
            effect.m_Frames.emplace_back();
            effect.m_Frames.back().m_Cell = cell;
            effect.m_Frames.back().m_Time = time;
        }
        cAnimePreview preview;
        preview.Start(effect);
        EXPECT_EQ(ShownRuns(preview, 40), c.shown);
    }

    // An anime passes over the same frames, from its sample start.
    cEdAnime anime;
    anime.m_SampleStart = 10;
    anime.m_Frames.resize(3);
    // Only the middle frame keeps a time above zero, so 10 + 2 = 12 stays for all 20 ticks.
    anime.m_Frames[0].m_Time = 0;
    anime.m_Frames[1].m_Cell = 2;
    anime.m_Frames[2].m_Cell = 3;
    anime.m_Frames[2].m_Time = 0;
    cAnimePreview preview;
    preview.Start(anime);
    EXPECT_EQ(ShownRuns(preview, 20), (std::vector<std::pair<int32_t, int>>{{12, 20}}));
    // Now all three frames last no time and the first one is held: its default cell 0 on the
    // sample start 10.
    anime.m_Frames[1].m_Time = 0;
    preview.Start(anime);
    EXPECT_EQ(ShownRuns(preview, 20), (std::vector<std::pair<int32_t, int>>{{10, 20}}));
}

TEST(AnimePreviewTest, EffectCellsAreNumberedRowByRowAcrossWholeCellsOfTheSheet) {
    const int kMax = std::numeric_limits<int>::max();
    // Cells are counted over whole columns and rows. On 100 x 40 with 32 x 16 cells there are 3
    // columns, so cell 5 is column 5 % 3 = 2 and row 5 / 3 = 1, at (64, 16), and cell 6 is past
    // the end. A size of zero or less, or a cell larger than the sheet, gives no rectangle and
    // must not lead to a division by zero.
    const struct {
        int cellWidth, cellHeight, cell, sheetWidth, sheetHeight;
        std::optional<cSheetRect> rect;
    } cases[] = {
        // 100 x 40 holds three 32 x 16 cells to a row (4 dots over) and two rows (8 over).
        {32, 16, 0, 100, 40, cSheetRect{0, 0, 32, 16}},
        {32, 16, 2, 100, 40, cSheetRect{64, 0, 32, 16}},
        {32, 16, 3, 100, 40, cSheetRect{0, 16, 32, 16}},
        {32, 16, 5, 100, 40, cSheetRect{64, 16, 32, 16}},
        {32, 16, 6, 100, 40, std::nullopt},
        {32, 16, -1, 100, 40, std::nullopt},
        {32, 32, 299, 640, 480, cSheetRect{608, 448, 32, 32}},
        {32, 32, 300, 640, 480, std::nullopt},
        {32, 32, 640, 640, 480, std::nullopt},
        {101, 16, 0, 100, 40, std::nullopt},  // wider than the sheet
        {32, 41, 0, 100, 40, std::nullopt},
        {0, 16, 0, 100, 40, std::nullopt},
        {32, -16, 0, 100, 40, std::nullopt},
        {32, 16, 0, 0, 40, std::nullopt},
        {32, 16, 0, 100, -40, std::nullopt},
        {1, 1, kMax, 32768, 32768, std::nullopt},  // more cells than an int counts
        {1, 1, 32768 * 3 + 5, 32768, 32768, cSheetRect{5, 3, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cellWidth << " x " << c.cellHeight << " cell " << c.cell << " on "
                                        << c.sheetWidth << " x " << c.sheetHeight);
        cEdEffect effect;
        effect.m_CellWidth = c.cellWidth;
        effect.m_CellHeight = c.cellHeight;
        const std::optional<cSheetRect> rect = EffectCellRect(effect, c.cell, c.sheetWidth, c.sheetHeight);
        // Stops the test on a mismatch, so the expected rectangle below is dereferenced only when
        // it exists.
        ASSERT_EQ(rect.has_value(), c.rect.has_value());
        if (rect) {
            EXPECT_EQ(*rect, *c.rect);
        }
    }
}

TEST(EffectKindsTest, KindChangeResetsParametersToTheNewKindsDefaults) {
    cEdCharaEffect chara;
    ChangeKind(chara, 1);  // a new record keeps its zeros until the kind changes
    EXPECT_EQ(std::vector<int32_t>(chara.m_Params, chara.m_Params + 5), (std::vector<int32_t>{0, 0, 0, 0, 0}));

    // The kind is set directly, without ChangeKind, so the 77 sits in a record already of kind 12.
    // Choosing 12 again must keep it, while choosing 7 replaces all parameters, the 77 by 1440.
    chara.m_Kind = 12;
    chara.m_Params[2] = 77;
    ChangeKind(chara, 12);
    EXPECT_EQ(chara.m_Params[2], 77);
    ChangeKind(chara, 7);
    EXPECT_EQ(chara.m_Kind, 7);
    EXPECT_EQ(std::vector<int32_t>(chara.m_Params, chara.m_Params + 5), (std::vector<int32_t>{10, 0, 1440, 0, 0}));

    cEdScrEffect screen;
    ChangeKind(screen, 6);
    EXPECT_EQ(std::vector<int32_t>(screen.m_Params, screen.m_Params + 5), (std::vector<int32_t>{10, 0, 640, 4, 8}));
}

TEST(EffectKindsTest, DescriptorsGiveLabelsRangesAndEnabledSlots) {
    const cEffectKind& blink = CharaEffectKinds().Kind(6);
    EXPECT_EQ(blink.name, Sjis("点滅"));
    EXPECT_EQ(blink.note, Sjis("Direct3D有効時：速い\nDirect3D無効時：速い"));
    EXPECT_EQ(blink.paramSlots[1].label, Sjis("点滅間隔(1/60s)"));
    EXPECT_TRUE(blink.paramSlots[1].Enabled());
    EXPECT_FALSE(blink.paramSlots[2].Enabled());

    const cEffectKind& lens = ScrEffectKinds().Kind(12);
    EXPECT_EQ(lens.paramSlots[4].min, -240);
    EXPECT_EQ(lens.paramSlots[4].max, 240);
    // Kinds are numbered from 1 to 16 here. A number outside that range gets a descriptor whose
    // slots are all disabled, so callers can look up a damaged kind without a check of their own.
    for (int32_t kind : {0, -1, 17}) {
        for (const cEffectParamSlot& slot : CharaEffectKinds().Kind(kind).paramSlots) EXPECT_FALSE(slot.Enabled());
    }
    EXPECT_EQ(CharaEffectKinds().KindCount(), 16);
    EXPECT_EQ(ScrEffectKinds().KindCount(), 13);
}

// Every used slot's default lies in its range and every unused slot is all zero.
TEST(EffectKindsTest, TablesAreConsistent) {
    for (const cEffectKindTable* table : {&CharaEffectKinds(), &ScrEffectKinds()}) {
        // Both ends belong to the range, since kind numbers start at 1 and the count is itself the
        // last kind.
        for (int32_t kind = 1; kind <= table->KindCount(); ++kind) {
            const cEffectKind& info = table->Kind(kind);
            SCOPED_TRACE(kind);
            EXPECT_FALSE(info.name.empty());
            EXPECT_NE(info.note.find('\n'), std::string::npos);
            // The first slot is the running time, in tenths of a second, for every kind in both
            // tables.
            EXPECT_EQ(info.paramSlots[0].label, Sjis("実行時間(1/10s)"));
            for (const cEffectParamSlot& slot : info.paramSlots) {
                if (slot.Enabled()) {
                    EXPECT_LE(slot.min, slot.def);
                    EXPECT_LE(slot.def, slot.max);
                } else {
                    // The bitwise or of the three values is zero only if each of them is zero.
                    EXPECT_EQ(slot.min | slot.max | slot.def, 0);
                }
            }
        }
    }
}

}  // namespace
