// Byte layouts of the ten database files at the current version.
#include <gtest/gtest.h>

#include <functional>

#include "app/FileTypes.h"
#include "app/Project.h"
#include "database/Database.h"
#include "database/DatabaseBytes.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace dbbytes;
using text::Sjis;

class DatabaseFormatTest : public cTestProject {};

// One case serves two tests: the bytes are both the input and the expected output, and the check
// looks at the loaded lists in between.
struct cFormatCase {
    const char* file;
    cBytes bytes;
    // Checks members that the load must have put in place (every value in the
    // fixture is distinct, so a field read into the wrong member shows here).
    std::function<void(cEdDatabase&)> check;
};

// Each list already meets the rules applied after loading, otherwise the saved bytes would differ.
// The effect lists begin with kind 0, and apart from AnimeSet and SwordType, for which one record
// is enough, the lists hold two records. Version 576 lies above the limits in the builders, so the
// optional members are present.
std::vector<cFormatCase> FormatCases() {
    // Only the first state has its own sample values and only the second has two frames, so states
    // stored in the wrong order show up in the checks.
    const std::vector<cBytes> states = {Anime(576, Sjis("立ち"), {{3, 4, 0}}, 11, 2, 5),
                                        Anime(576, Sjis("立ち移動"), {{6, 7, 0}, {8, 9, 0}}), Anime(576, Sjis("飛行")),
                                        Anime(576, Sjis("飛行移動"))};
    return {
        {"AnimeSet.dat", ListFile(576, {AnimeSet(576, Sjis("剣士"), states, 21, 22, 23)}),
         [](cEdDatabase& db) {
             // Access through at() throws when the record is missing, which fails the test instead
             // of reading past the end of the list.
             const cEdAnimeSet& set = db.m_AnimeSets.at(0);
             EXPECT_EQ(set.m_Name, Sjis("剣士"));
             EXPECT_EQ(set.m_InvincibleShift, 21);
             EXPECT_EQ(set.m_GuardShift, 22);
             EXPECT_EQ(set.m_FlyingShift, 23);
             // Inside a lambda ASSERT leaves only the lambda. It protects the indexing below, and
             // the caller's loop goes on to the next file.
             ASSERT_EQ(set.m_States.size(), 4u);
             EXPECT_EQ(set.m_States[0].m_SampleNumber, 11);
             EXPECT_EQ(set.m_States[0].m_SampleSheet, 2);
             EXPECT_EQ(set.m_States[0].m_SampleStart, 5);
             // The second frame of the second state is cell 8, time 9, so this reaches both the
             // nested state and the nested frame.
             EXPECT_EQ(set.m_States[1].m_Frames.at(1).m_Time, 9);
         }},
        {"Anime.dat",
         ListFile(576, {Anime(576, Sjis("なし")), Anime(576, Sjis("走り"), {{2, 3, 1}, {5, 1, 0}}, 12, 4, 3)}),
         [](cEdDatabase& db) {
             // Entry 1 is the one under test. Reaching it also shows that the reader consumed
             // exactly the bytes of entry 0.
             const cEdAnime& anime = db.m_Animes.at(1);
             EXPECT_EQ(anime.m_Name, Sjis("走り"));
             EXPECT_EQ(anime.m_SampleNumber, 12);
             // The sheet was written as the plain number 4, which ties the constant to its value
             // in the file.
             EXPECT_EQ(anime.m_SampleSheet, kSheetCharaBmp);
             EXPECT_EQ(anime.m_SampleStart, 3);
             ASSERT_EQ(anime.m_Frames.size(), 2u);
             EXPECT_EQ(anime.m_Frames[0].m_Cell, 2);
             EXPECT_EQ(anime.m_Frames[0].m_Time, 3);
             EXPECT_EQ(anime.m_Frames[0].m_RunCommand, 1);
         }},
        {"Bmp_CharaExc.dat",
         ListFile(576, {CharaBmp(576, "", ""), CharaBmp(576, "boss", "bmp\\chara_sp\\boss.bmp", 1, 1, 3)}),
         [](cEdDatabase& db) {
             const cEdCharaBmp& bmp = db.m_CharaBmps.at(1);
             EXPECT_EQ(bmp.m_Name, "boss");
             EXPECT_EQ(bmp.m_Path, "bmp\\chara_sp\\boss.bmp");
             EXPECT_EQ(bmp.m_NameFromFile, 1u);
             EXPECT_EQ(bmp.m_Giant, 1u);
             // A scale of 3 differs from the builder's default of 2, so the value must come from
             // the argument passed above.
             EXPECT_EQ(bmp.m_GiantScale, 3u);
         }},
        {"SwordType.dat",
         ListFile(576, {SwordType(576, "blade", "bmp\\sword\\l.bmp", "bmp\\sword\\r.bmp",
                                  {{-8, 4, 0, 1, 2, 30, 40, 32, 16, 3}, {1, 2, 1, 0, 3, 4, 5, 6, 7, 8}}, 1)}),
         [](cEdDatabase& db) {
             const cEdSwordType& sword = db.m_SwordTypes.at(0);
             EXPECT_EQ(sword.m_Name, "blade");
             EXPECT_EQ(sword.m_NameFromFile, 1u);
             EXPECT_EQ(sword.m_LeftBitmap, "bmp\\sword\\l.bmp");
             EXPECT_EQ(sword.m_RightBitmap, "bmp\\sword\\r.bmp");
             ASSERT_EQ(sword.m_Positions.size(), 2u);
             const cEdSwordPos& p = sword.m_Positions[0];
             // The ten numbers are compared as one list in record order, so a swapped pair is
             // visible at once in the failure output. The offset -8 also proves that the members
             // are read as signed.
             EXPECT_EQ(std::vector<int32_t>({p.m_OffsetX, p.m_OffsetY, p.m_FlipX, p.m_FlipY, p.m_Direction, p.m_SourceX,
                                             p.m_SourceY, p.m_Width, p.m_Height, p.m_Time}),
                       std::vector<int32_t>({-8, 4, 0, 1, 2, 30, 40, 32, 16, 3}));
         }},
        {"Effect.dat",
         ListFile(576, {Effect(576, "", "", {}),
                        Effect(576, Sjis("爆発"), "bmp\\effect\\bomb.bmp", {{7, 2}, {1, 9}}, 1, 64, 48, 1)}),
         [](cEdDatabase& db) {
             const cEdEffect& effect = db.m_Effects.at(1);
             EXPECT_EQ(effect.m_Name, Sjis("爆発"));
             EXPECT_EQ(effect.m_Path, "bmp\\effect\\bomb.bmp");
             EXPECT_EQ(effect.m_NameFromFile, 1u);
             // Width 64 and height 48 differ on purpose of the check: equal cells would hide an
             // exchange of the two.
             EXPECT_EQ(effect.m_CellWidth, 64);
             EXPECT_EQ(effect.m_CellHeight, 48);
             EXPECT_EQ(effect.m_AllowGiant, 1u);
             ASSERT_EQ(effect.m_Frames.size(), 2u);
             EXPECT_EQ(effect.m_Frames[0].m_Cell, 7);
             EXPECT_EQ(effect.m_Frames[0].m_Time, 2);
         }},
        {"CharaEffect.dat", ListFile(576, {KindEffect("", 0), KindEffect(Sjis("レンズ"), 12, {10, 100, 5, -16, 16})}),
         [](cEdDatabase& db) {
             const cEdCharaEffect& effect = db.m_CharaEffects.at(1);
             EXPECT_EQ(effect.m_Name, Sjis("レンズ"));
             EXPECT_EQ(effect.m_Kind, 12);
             // Index 3 and 4 are the end of the parameter array. -16 and 16 differ only in sign,
             // so this covers both the position and the signed reading.
             EXPECT_EQ(effect.m_Params[3], -16);
             EXPECT_EQ(effect.m_Params[4], 16);
         }},
        {"ScrEffect.dat", ListFile(576, {KindEffect("", 0), KindEffect(Sjis("移動"), 1, {10, -640, 480, 640, -480})}),
         [](cEdDatabase& db) {
             const cEdScrEffect& effect = db.m_ScrEffects.at(1);
             EXPECT_EQ(effect.m_Kind, 1);
             // The parameters at 1 and 4 are the two negative ones, -640 and -480.
             EXPECT_EQ(effect.m_Params[1], -640);
             EXPECT_EQ(effect.m_Params[4], -480);
         }},
        {"Picture.dat", ListFile(576, {Media(576, "", ""), Media(576, "title", "bmp\\picture\\title.bmp", 1)}),
         [](cEdDatabase& db) {
             EXPECT_EQ(db.m_Pictures.at(1).m_Name, "title");
             EXPECT_EQ(db.m_Pictures.at(1).m_Path, "bmp\\picture\\title.bmp");
             EXPECT_EQ(db.m_Pictures.at(1).m_NameFromFile, 1u);
         }},
        {"Sound.dat", ListFile(576, {Media(576, "", ""), Media(576, "jump", "wave\\jump.wav", 1)}),
         [](cEdDatabase& db) { EXPECT_EQ(db.m_Sounds.at(1).m_Path, "wave\\jump.wav"); }},
        {"Bgm.dat", ListFile(576, {Media(576, "", ""), Media(576, "stage1", "bgm\\stage1.ogg", 0)}),
         [](cEdDatabase& db) { EXPECT_EQ(db.m_Bgms.at(1).m_Name, "stage1"); }},
    };
}

TEST_F(DatabaseFormatTest, EveryListLoadsItsLayoutAndSavesTheSameBytes) {
    for (const cFormatCase& c : FormatCases()) WriteFile(std::string("data/database/") + c.file, c.bytes.Get());
    // Without write-back the load only reads, so the files keep the bytes put there by the line
    // above.
    g_Project.m_Database.Load(cLoadOptions{.writeBack = false});
    for (const cFormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.file);
        // The checks run on the loaded lists before the files are removed, which separates a
        // reading error from a writing error.
        c.check(g_Project.m_Database);
    }

    // The input files hold the very bytes expected later. They are removed so that the comparison
    // can only succeed on files that Save wrote.
    std::filesystem::remove_all(m_Folder / "data");
    std::filesystem::create_directories(m_Folder / "data/database");
    // Save returns the names of the files it failed to write, so an empty list means success.
    ASSERT_TRUE(g_Project.m_Database.Save().empty());
    for (const cFormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ReadFile(std::string("data/database/") + c.file), c.bytes.Get());
    }
}

// The tool's file types load and save the same way.
TEST_F(DatabaseFormatTest, FileTypesResaveEachListUnchanged) {
    for (const cFormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file, c.bytes.Get());
        // The type is found from the file name, so the case must be written under its real
        // database name.
        const cFileType* type = FileTypeForPath(c.file);
        ASSERT_NE(type, nullptr);
        // A new document for each case keeps the records of one list out of the next.
        auto document = type->create();
        ASSERT_TRUE(document->Load(c.file));
        // out.dat is reused in each round. The assertion stops the test if a save fails, before
        // the bytes of the previous case could be compared.
        ASSERT_TRUE(document->Save("out.dat"));
        EXPECT_EQ(ReadFile("out.dat"), c.bytes.Get());
    }
}

// What a project without database files starts with, byte for byte.
TEST_F(DatabaseFormatTest, BuiltInContentHasTheDefaultRecords) {
    std::filesystem::create_directories(m_Folder / "data/database");
    // No load comes first, so the bytes come from the lists as the fixture leaves them.
    ASSERT_TRUE(g_Project.m_Database.Save().empty());
    // The states differ only in name: each has the builder's single frame with cell 0 and time 1.
    const cBytes defaultStates[] = {Anime(576, Sjis("立ち")), Anime(576, Sjis("立ち移動")), Anime(576, Sjis("飛行")),
                                    Anime(576, Sjis("飛行移動"))};
    // The builders' default arguments are part of what is expected here, such as 4, 8 and 0 for
    // the anime set or 1 for flipX in a sword position. Changing a default in the builders changes
    // what this test demands of the built-in content.
    const std::vector<std::pair<const char*, cBytes>> expected = {
        {"AnimeSet.dat", ListFile(576, {AnimeSet(576, "", {std::begin(defaultStates), std::end(defaultStates)})})},
        {"Anime.dat", ListFile(576, {Anime(576, Sjis("なし")), Anime(576, Sjis("アクションA"))})},
        {"Bmp_CharaExc.dat", ListFile(576, {CharaBmp(576, "", ""), CharaBmp(576, "", "")})},
        {"SwordType.dat", ListFile(576, {SwordType(576, "", "", "", {cPos{.time = 1}})})},
        {"Effect.dat", ListFile(576, {Effect(576, "", "", {}), Effect(576, "", "", {})})},
        // Entry 0 of the two effect lists is "no effect" (kind 0) from the start.
        {"CharaEffect.dat", ListFile(576, {KindEffect("", 0), KindEffect("", 1)})},
        {"ScrEffect.dat", ListFile(576, {KindEffect("", 0), KindEffect("", 1)})},
        {"Picture.dat", ListFile(576, {Media(576, "", ""), Media(576, "", "")})},
        {"Sound.dat", ListFile(576, {Media(576, "", ""), Media(576, "", "")})},
        {"Bgm.dat", ListFile(576, {Media(576, "", ""), Media(576, "", "")})},
    };
    for (const auto& [file, bytes] : expected) {
        SCOPED_TRACE(file);
        // The whole file is compared, so the version word and the record count are checked along
        // with the records.
        EXPECT_EQ(ReadFile(std::string("data/database/") + file), bytes.Get());
    }
}

}  // namespace
