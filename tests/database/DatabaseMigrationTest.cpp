// Files written by older data versions load with their migrations and save
// in the current format.
#include <gtest/gtest.h>

#include "database/Database.h"
#include "database/DatabaseBytes.h"
#include "persist/DataVersion.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace dbbytes;
using text::Sjis;

// Sends records through real files: Load writes a hand-built stream as old.dat and reads it back
// with the migrations its version calls for, and Resaved writes the result to new.dat and returns
// those bytes. Tests compare them with a stream built for version 576, so a migrated list has to
// be saved exactly like one that was current all along.
class DatabaseMigrationTest : public cTestProject {
protected:
    template <class T>
    std::vector<T> Load(const cBytes& file) {
        WriteFile("old.dat", file.Get());
        std::vector<T> v;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. After a failed load the caller still gets v as it
        // is, hence the size checks or at() before an element is used.
        EXPECT_EQ(LoadVectorFile(v, "old.dat", StoredCountLimit(ListOf<T>())), 1);
        return v;
    }
    template <class T>
    std::vector<char> Resaved(std::vector<T>& v) {
        EXPECT_EQ(SaveVectorFile(v, "new.dat"), 1);
        return ReadFile("new.dat");
    }
};

TEST_F(DatabaseMigrationTest, AnimeSetBelow119GetsFourStatesWithTheFlyingNames) {
    // Two states are stored, and of the trailing 6 and 7 the second is the guard shift; no flying
    // shift is given for version 118. Loading has to append states 2 and 3 and leave the first two
    // alone.
    auto sets = Load<cEdAnimeSet>(
        ListFile(118, {AnimeSet(118, "old", {Anime(118, "stand", {{4, 2, 0}}), Anime(118, "walk")}, 6, 7)}));
    ASSERT_EQ(sets.size(), 1u);
    const cEdAnimeSet& set = sets[0];
    ASSERT_EQ(set.m_States.size(), 4u);
    EXPECT_EQ(set.m_States[0].m_Name, "stand");
    EXPECT_EQ(set.m_States[1].m_Name, "walk");
    EXPECT_EQ(set.m_States[2].m_Name, Sjis("飛行"));
    EXPECT_EQ(set.m_States[3].m_Name, Sjis("飛行移動"));
    EXPECT_EQ(set.m_FlyingShift, 0);
    EXPECT_EQ(set.m_GuardShift, 7);

    // On disk the appended states are expected to look like any other state, and the flying shift
    // to be written out as 0 after the 6 and 7.
    const cBytes expected = ListFile(576, {AnimeSet(576, "old",
                                                    {Anime(576, "stand", {{4, 2, 0}}), Anime(576, "walk"),
                                                     Anime(576, Sjis("飛行")), Anime(576, Sjis("飛行移動"))},
                                                    6, 7, 0)});
    EXPECT_EQ(Resaved(sets), expected.Get());
}

TEST_F(DatabaseMigrationTest, AnimeSetBelow128KeepsItsStatesButRenamesTheFlyingOnes) {
    auto sets = Load<cEdAnimeSet>(ListFile(
        127, {AnimeSet(127, "", {Anime(127, "a"), Anime(127, "b"), Anime(127, "c", {{9, 9, 0}}), Anime(127, "d")}, 4, 8,
                       3)}));
    const cEdAnimeSet& set = sets.at(0);
    ASSERT_EQ(set.m_States.size(), 4u);
    // Renaming goes by position: "c" and "d" at indexes 2 and 3 give way to the flying names while
    // "b" stays. The frame with cell 9 shows that state 2 keeps its contents and is not swapped
    // for a new state.
    EXPECT_EQ(set.m_States[1].m_Name, "b");
    EXPECT_EQ(set.m_States[2].m_Name, Sjis("飛行"));
    EXPECT_EQ(set.m_States[2].m_Frames.at(0).m_Cell, 9);
    EXPECT_EQ(set.m_States[3].m_Name, Sjis("飛行移動"));
    EXPECT_EQ(set.m_FlyingShift, 3);

    // From 128 on the stored names stay.
    auto current = Load<cEdAnimeSet>(
        ListFile(128, {AnimeSet(128, "", {Anime(128, "a"), Anime(128, "b"), Anime(128, "c"), Anime(128, "d")})}));
    EXPECT_EQ(current.at(0).m_States[3].m_Name, "d");
}

// Every page and the game expect four states; a damaged current file with
// fewer gets the missing ones, named for their states.
TEST_F(DatabaseMigrationTest, ShortStateListOfACurrentFileIsCompleted) {
    auto sets = Load<cEdAnimeSet>(ListFile(576, {AnimeSet(576, "", {Anime(576, "x")})}));
    const cEdAnimeSet& set = sets.at(0);
    // Just index 0 is in the file, so indexes 1 to 3 are filled in, each with the name that
    // belongs to its position; the stored "x" is not renamed.
    ASSERT_EQ(set.m_States.size(), 4u);
    EXPECT_EQ(set.m_States[0].m_Name, "x");
    EXPECT_EQ(set.m_States[1].m_Name, Sjis("立ち移動"));
    EXPECT_EQ(set.m_States[3].m_Name, Sjis("飛行移動"));
}

TEST_F(DatabaseMigrationTest, AnimeBefore55HasNoSampleFields) {
    // Two records, so that the length of the first matters: if the loader took sample fields from
    // it that version 54 does not have, the second would be read from the wrong byte and lose its
    // name and frame.
    auto animes = Load<cEdAnime>(ListFile(54, {Anime(54, ""), Anime(54, "old", {{1, 2, 0}})}));
    ASSERT_EQ(animes.size(), 2u);
    EXPECT_EQ(animes[1].m_Name, "old");
    EXPECT_EQ(animes[1].m_SampleSheet, kSheetChara);
    EXPECT_EQ(animes[1].m_Frames.at(0).m_Time, 2);
    EXPECT_EQ(Resaved(animes), ListFile(576, {Anime(576, ""), Anime(576, "old", {{1, 2, 0}})}).Get());
}

TEST_F(DatabaseMigrationTest, SwordPositionsBefore138GetTheFlipDefaults) {
    // The flips are the opposite of the defaults 1 and 0, so the checks below cannot pass by
    // carrying these values over. The other numbers differ from those defaults' neighbours enough
    // to show a shifted read.
    cPos stored{.offsetX = 5,
                .offsetY = -3,
                .flipX = 0,
                .flipY = 1,
                .direction = 3,
                .sourceX = 1,
                .sourceY = 2,
                .width = 9,
                .height = 8,
                .time = 7};
    auto swords = Load<cEdSwordType>(ListFile(137, {SwordType(137, "s", "l", "r", {stored, stored})}));
    for (const cEdSwordPos& pos : swords.at(0).m_Positions) {
        EXPECT_EQ(pos.m_FlipX, 1);
        EXPECT_EQ(pos.m_FlipY, 0);
        EXPECT_EQ(pos.m_Direction, 3);
        EXPECT_EQ(pos.m_Time, 7);
    }
    // Starts from the stored position and changes the flips alone, so the byte comparison also
    // proves that offsets, source, size, direction and time pass through the migration untouched.
    cPos migrated = stored;
    migrated.flipX = 1;
    migrated.flipY = 0;
    EXPECT_EQ(Resaved(swords), ListFile(576, {SwordType(576, "s", "l", "r", {migrated, migrated})}).Get());
}

// The name-from-file flag is read from its version on but only kept from 153.
TEST_F(DatabaseMigrationTest, NameFromFileIsClearedBelow153) {
    struct cCase {
        int version;
        uint32_t expected;
    };
    // The versions straddle the limit: each record is built with the flag at 1, yet 150, 151 and
    // 152 must load as 0, while 153 is the first to keep it.
    for (cCase c : {cCase{150, 0}, cCase{151, 0}, cCase{152, 0}, cCase{153, 1}, cCase{576, 1}}) {
        SCOPED_TRACE(c.version);
        const int v = c.version;
        EXPECT_EQ(Load<cEdSwordType>(ListFile(v, {SwordType(v, "n", "l", "r", {}, 1)})).at(0).m_NameFromFile,
                  c.expected);
        EXPECT_EQ(Load<cEdEffect>(ListFile(v, {Effect(v, "n", "p", {}, 1)})).at(0).m_NameFromFile, c.expected);
        EXPECT_EQ(Load<cEdCharaBmp>(ListFile(v, {CharaBmp(v, "n", "p", 1)})).at(0).m_NameFromFile, c.expected);
        EXPECT_EQ(Load<cEdPicture>(ListFile(v, {Media(v, "n", "p", 1)})).at(0).m_NameFromFile, c.expected);
        EXPECT_EQ(Load<cEdSound>(ListFile(v, {Media(v, "n", "p", 1)})).at(0).m_NameFromFile, c.expected);
        // Held in a variable because the path is checked too: it has to arrive whole whether or
        // not the flag is kept.
        auto bgm = Load<cEdBgm>(ListFile(v, {Media(v, "n", "p", 1)}));
        EXPECT_EQ(bgm.at(0).m_NameFromFile, c.expected);
        EXPECT_EQ(bgm.at(0).m_Path, "p");
    }
}

TEST_F(DatabaseMigrationTest, CharaBitmapsBefore172AreNotGiant) {
    auto bmps = Load<cEdCharaBmp>(ListFile(171, {CharaBmp(171, "", ""), CharaBmp(171, "big", "bmp\\b.bmp")}));
    // The scale becomes 2 and not 0, even though the bitmap is not giant. The 576 stream below is
    // built without giant arguments, so the builder's defaults have to agree with what the loader
    // fills in.
    EXPECT_EQ(bmps.at(1).m_Giant, 0u);
    EXPECT_EQ(bmps.at(1).m_GiantScale, 2u);
    EXPECT_EQ(Resaved(bmps), ListFile(576, {CharaBmp(576, "", ""), CharaBmp(576, "big", "bmp\\b.bmp")}).Get());
}

// Up to 510 the coarseness slots were not stored; they get their defaults.
TEST_F(DatabaseMigrationTest, EffectCoarsenessSlotsGetDefaultsUpTo510) {
    struct cCase {
        int version;
        int32_t kind;
        std::vector<int32_t> expected;
    };
    // The last two slots are 0, so a nonzero value there after loading can come only from the
    // migration.
    const std::vector<int32_t> stored = {5, 6, 7, 0, 0};
    // Which slot is filled depends on the kind: 4 and 5 get 2 in the fifth slot, 10 gets it in the
    // fourth, and 6 gets nothing. At 511 kind 4 keeps its 0, which pins 510 as the last migrated
    // version.
    const std::vector<cCase> chara = {
        {510, 4, {5, 6, 7, 0, 2}}, {510, 5, {5, 6, 7, 0, 2}}, {510, 10, {5, 6, 7, 2, 0}},
        {510, 6, {5, 6, 7, 0, 0}}, {511, 4, {5, 6, 7, 0, 0}}, {300, 10, {5, 6, 7, 2, 0}},
    };
    for (const cCase& c : chara) {
        SCOPED_TRACE(testing::Message() << "chara v" << c.version << " kind " << c.kind);
        auto v = Load<cEdCharaEffect>(ListFile(c.version, {KindEffect("", 0), KindEffect("", c.kind, stored)}));
        EXPECT_EQ(std::vector<int32_t>(v.at(1).m_Params, v.at(1).m_Params + 5), c.expected);
    }
    // Screen effects number their kinds differently and have their own defaults: kind 7 gets 10 in
    // the fifth slot, and kind 4, which is filled in for characters, stays as stored here.
    const std::vector<cCase> screen = {
        {510, 6, {5, 6, 7, 0, 8}}, {510, 7, {5, 6, 7, 0, 10}}, {510, 10, {5, 6, 7, 8, 0}},
        {510, 4, {5, 6, 7, 0, 0}}, {511, 7, {5, 6, 7, 0, 0}},
    };
    for (const cCase& c : screen) {
        SCOPED_TRACE(testing::Message() << "screen v" << c.version << " kind " << c.kind);
        auto v = Load<cEdScrEffect>(ListFile(c.version, {KindEffect("", 0), KindEffect("", c.kind, stored)}));
        EXPECT_EQ(std::vector<int32_t>(v.at(1).m_Params, v.at(1).m_Params + 5), c.expected);
    }
}

// Damaged lists fail as a whole and leave the list as it was.
TEST_F(DatabaseMigrationTest, DamagedListFilesLeaveTheListUnchanged) {
    const std::vector<char> good = ListFile(576, {AnimeSet(576, "", {Anime(576, "a")})}).Get();
    // The second stream is well formed up to its state count: version, one record, three fields,
    // one name. It then announces 1,073,741,824 states with no bytes behind them, which the loader
    // must refuse.
    const std::vector<std::vector<char>> damaged = {
        std::vector<char>(good.begin(), good.end() - 2),  // cut inside the last frame
        cBytes().I32(576).U32(1).U32(3).I32(4).I32(8).I32(0).U32(1).Str("").U32(0x40000000).Get(),  // huge state count
    };
    for (const auto& bytes : damaged) {
        WriteFile("bad.dat", bytes);
        // Two sets, because the file holds one: a list that was cleared, or replaced by what had
        // been read so far, would show in the size.
        std::vector<cEdAnimeSet> sets(2);
        EXPECT_EQ(LoadVectorFile(sets, "bad.dat", StoredCountLimit(eDbList::kAnimeSet)), 0);
        EXPECT_EQ(sets.size(), 2u);
        EXPECT_EQ(sets[0].m_States.size(), 4u);
    }
}

}  // namespace
