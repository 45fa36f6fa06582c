/*
 * Tests the folder that new-project --starter writes: loading, resaving and a second run must
 * leave or give the same bytes, and the pictures, sounds and music must be well formed. The
 * fixture makes proj before each test, and Files returns its contents as a map from relative path
 * to bytes. The format tests read header fields out of those bytes through Little, Big and Starts.
 * A failed ASSERT leaves the test at once, so checks on size and presence stand ahead of the reads
 * that rely on them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/Path.h"
#include "persist/ProjectFiles.h"
#include "starter/StarterFixture.h"
#include "starter/StarterProject.h"
#include "support/RunTool.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

namespace {

// Builds the value from the highest byte down, so 22 56 00 00 (hex) gives 0x5622, which is 22050.
// The cast stops a negative char from spreading its sign bits, and at() throws when a field runs
// past the end. The result holds at most four bytes.
uint32_t Little(const std::vector<char>& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b.at(at + i));
    return v;
}

// The same for the big-endian fields of MIDI files: 00 00 00 06 gives 6.
uint32_t Big(const std::vector<char>& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<uint8_t>(b.at(at + i));
    return v;
}

// The size is compared first, so a tag that would run past the end gives false instead of a read
// out of bounds. strlen measures the tag, so it cannot contain a zero byte.
bool Starts(const std::vector<char>& b, std::size_t at, const char* tag) {
    return b.size() >= at + std::strlen(tag) && std::memcmp(b.data() + at, tag, std::strlen(tag)) == 0;
}

using StarterProjectTest = cStarterFixture;

TEST_F(StarterProjectTest, TheEditorLoadsItsOwnFilesAndReopensTheSampleStage) {
    // Taken before loading, so that a file which loading adds, removes or rewrites makes the two
    // maps differ.
    const auto before = Files("proj");
    OpenAsTheEditor();
    // Nothing was rebuilt from defaults, renamed as damaged or reported.
    EXPECT_EQ(Files("proj"), before);
    EXPECT_TRUE(m_Shell.m_Shown.empty());

    // The starter content came from the files.
    const cEdDatabase& db = g_Project.m_Database;
    // The size is asserted because indexing a shorter list would be undefined.
    ASSERT_GE(db.m_Sounds.size(), 2u);
    EXPECT_EQ(db.m_Sounds[1].m_Path, "wave\\coin.wav");
    ASSERT_EQ(db.m_Bgms.size(), 4u);  // "なし", two MIDI tunes and an Ogg Vorbis loop
    EXPECT_EQ(db.m_Bgms[3].m_Path, "bgm\\Meadow.ogg");
    ASSERT_GE(g_Project.m_CommonPalette.m_Charas.size(), 2u);
    EXPECT_EQ(g_Project.m_CommonPalette.m_Charas[1].m_Control, kControlPlayer);

    // Every media entry names a file the project holds.
    auto checkPaths = [&](const auto& list) {
        // Entry 0 is passed over; in the music list it is the "なし" entry. The paths are relative
        // to proj, which OpenAsTheEditor made the current folder.
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i].m_Path.empty()) continue;
            EXPECT_TRUE(FileExists(list[i].m_Path)) << list[i].m_Path;
        }
    };
    checkPaths(db.m_Pictures);
    checkPaths(db.m_Sounds);
    checkPaths(db.m_Bgms);

    ASSERT_TRUE(g_Project.m_bStageOpen);
    const cEdStage& stage = g_Project.m_Stage;
    EXPECT_TRUE(stage.HasPlayer());
    int enemies = 0, items = 0;
    for (int y = 0; y < stage.m_Height; ++y) {
        for (int x = 0; x < stage.m_Width; ++x) {
            const cEdChara& chara = stage.m_Charas[stage.CellIndex(x, y)];
            // The comparison adds 0 or 1, so any occupied cell not under player control counts as
            // an enemy.
            enemies += !chara.IsEmpty() && chara.m_Control != kControlPlayer;
            items += !stage.m_Items[stage.CellIndex(x, y)].IsEmpty();
        }
    }
    EXPECT_GE(enemies, 3);
    EXPECT_GE(items, 3);
    // The world map leads to the sample stage.
    ASSERT_EQ(g_Project.m_WorldMap.m_Events.size(), 1u);
    // at(0) throws if the event has no page, which fails the test instead of reading past the
    // list.
    EXPECT_EQ(g_Project.m_WorldMap.m_Events[0].m_Pages.at(0).m_StartStage, g_Project.m_EditConfig.m_LastStage);
    ASSERT_FALSE(stage.m_Backgrounds.empty());
    EXPECT_TRUE(FileExists(stage.m_Backgrounds[0].image)) << stage.m_Backgrounds[0].image;
    // The new-stage dialog's template, as first offered, is there.
    EXPECT_EQ(FindNewestVersionFile(g_Project.m_EditConfig.m_TemplateStage, files::kStageExtension),
              StarterTemplatePath());
}

TEST_F(StarterProjectTest, EveryDataFileResavesByteForByte) {
    // Counted so that the test cannot pass because the path filter matched nothing.
    int resaved = 0;
    for (const auto& [path, bytes] : Files("proj")) {
        if (!path.starts_with("data") && !path.starts_with("e_data")) continue;
        SCOPED_TRACE(path);
        // The current folder is still the test folder here, so the tool finds proj/ below it and
        // writes out.bin where ReadFile looks. The single quotes keep the shell from splitting a
        // path.
        const cToolRun run = RunToolCaptured("resave --project proj 'proj/" + path + "' out.bin");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadFile("out.bin"), bytes);
        ++resaved;
    }
    EXPECT_GE(resaved, 17);  // ten database files, six project files, the configuration and the stage
}

TEST_F(StarterProjectTest, TheSameRunGivesTheSameBytesAndNeverOverwritesAFolder) {
    ASSERT_EQ(RunTool("new-project --starter again"), 0);
    EXPECT_EQ(Files("again"), Files("proj"));

    // A folder that holds anything, a project or not, is left alone.
    WriteFile("mine/bmp/Block.bmp", {'x'});
    // One folder is a whole project, the other holds a single file. Checking the message as well
    // as the exit code shows that the tool refused for this reason, and the comparison shows that
    // it wrote nothing first.
    for (const char* folder : {"proj", "mine"}) {
        SCOPED_TRACE(folder);
        const auto before = Files(folder);
        const cToolRun run = RunToolCaptured(std::string("new-project --starter ") + folder);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find("not empty"), std::string::npos) << run.err;
        EXPECT_EQ(Files(folder), before);
    }
}

TEST_F(StarterProjectTest, PicturesAreWellFormedEightBitBitmapsOfTheSheetSizes) {
    // Sheets of 32-dot tiles run down columns of 15, so they are 480 dots high.
    const std::map<std::string, std::pair<uint32_t, uint32_t>> sizes = {
        {"bmp/Block.bmp", {256, 480}},
        {"bmp/Character1.bmp", {256, 480}},
        {"bmp/Character8.bmp", {256, 480}},
        {"bmp/Item.bmp", {512, 480}},
        {"bmp/Item_Mini.bmp", {64, 480}},
        {"bmp/Shot.bmp", {128, 480}},
        {"bmp/Mark.bmp", {256, 480}},
        {"bmp/WorldMapChip.bmp", {160, 320}},
        {"bmp/WorldEvent.bmp", {64, 480}},
        {"bmp/Symbol.bmp", {416, 16}},
        {"bmp/Accessory.bmp", {256, 480}},
        {"bmp/plt/Palette.bmp", {128, 128}},
        {"bmp/plt/Palette2.bmp", {128, 128}},
        {"bmp/back/Sky.bmp", {640, 480}},
        {"bmp/chara_sp/Golem.bmp", {192, 64}},  // three cells of a giant of scale 2
        {"bmp/sword/Sword.bmp", {96, 32}},
        {"bmp/sword/Sword_r.bmp", {96, 32}},
        {"bmp/effect/Spark.bmp", {160, 32}},
        {"e_bmp/ToolBar_Palette.bmp", {48, 16}},
        {"e_bmp/ToolBar_TestPlay.bmp", {32, 16}},
        {"e_bmp/ToolBar_Pen.bmp", {80, 16}},
        {"e_bmp/ToolBar_PltEdit.bmp", {32, 16}},
    };
    // Not const, because the palette comparison below uses operator[].
    auto files = Files("proj");
    for (const auto& [path, size] : sizes) EXPECT_TRUE(files.contains(path)) << path;
    int pictures = 0;
    for (const auto& [path, b] : files) {
        if (!path.ends_with(".bmp")) continue;
        SCOPED_TRACE(path);
        ++pictures;
        // 54 is the 14-byte file header plus the 40-byte info header, and 1024 is 256 colours of 4
        // bytes. Asserted, since the colour table is copied through iterators that are not range
        // checked.
        ASSERT_GE(b.size(), 54u + 1024u);
        EXPECT_TRUE(Starts(b, 0, "BM"));
        EXPECT_EQ(Little(b, 2, 4), b.size());
        EXPECT_EQ(Little(b, 10, 4), 54u + 1024u);  // pixels right after the colour table
        EXPECT_EQ(Little(b, 14, 4), 40u);
        const uint32_t width = Little(b, 18, 4), height = Little(b, 22, 4);
        EXPECT_EQ(Little(b, 28, 2), 8u);
        EXPECT_EQ(Little(b, 30, 4), 0u);
        // Bitmap rows are padded to 4 bytes. A width that divides by 4 needs no padding, so the
        // pixels take exactly width * height bytes: a 256 by 480 sheet gives 1078 + 122880 =
        // 123958 for the file.
        EXPECT_EQ(width % 4, 0u);
        EXPECT_EQ(b.size(), 54u + 1024u + std::size_t{width} * height);
        // A picture outside the table gets the format checks alone.
        if (auto it = sizes.find(path); it != sizes.end()) {
            EXPECT_EQ(std::pair(width, height), it->second);
        }
        // One project colour table: the transparent key and the mask colour
        // (entry 15, black) differ, so each is found at its own index.
        EXPECT_NE(Little(b, 54, 3), Little(b, 54 + 15 * 4, 3));
        // Entry 15 starts at 54 + 60 = 114. Three bytes are read, for blue, green and red; the
        // fourth is reserved.
        EXPECT_EQ(Little(b, 54 + 15 * 4, 3), 0u);
        EXPECT_EQ(
            std::vector<char>(b.begin() + 54, b.begin() + 54 + 1024),
            std::vector<char>(files["bmp/plt/Palette.bmp"].begin() + 54, files["bmp/plt/Palette.bmp"].begin() + 1078));
    }
    // The table names 22 pictures, so at least eight more must exist.
    EXPECT_GE(pictures, 30);
}

TEST_F(StarterProjectTest, SoundsAreWellFormedWaveAndMidiFiles) {
    const auto files = Files("proj");
    for (const char* path : {"wave/free.wav", "wave/coin.wav", "wave/jump.wav"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(files.contains(path));
        const auto& b = files.at(path);
        // 44 bytes is the header when the format chunk has its plain 16-byte form, which puts the
        // data tag at 36.
        ASSERT_GE(b.size(), 44u);
        EXPECT_TRUE(Starts(b, 0, "RIFF") && Starts(b, 8, "WAVEfmt ") && Starts(b, 36, "data"));
        // The RIFF size leaves out its own tag and size field, hence the 8.
        EXPECT_EQ(Little(b, 4, 4) + 8, b.size());
        EXPECT_EQ(Little(b, 20, 2), 1u);  // PCM
        EXPECT_EQ(Little(b, 34, 2), 16u);
        // The samples must reach the end of the file, with no chunk after them.
        EXPECT_EQ(Little(b, 40, 4) + 44, b.size());
        EXPECT_GT(Little(b, 40, 4), 1000u);
    }
    for (const char* path : {"bgm/Free.mid", "bgm/Field.mid"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(files.contains(path));
        const auto& b = files.at(path);
        // 14 bytes of header chunk and 8 of track tag and length; the track's events start at 22.
        ASSERT_GE(b.size(), 22u);
        EXPECT_TRUE(Starts(b, 0, "MThd") && Starts(b, 14, "MTrk"));
        EXPECT_EQ(Big(b, 4, 4), 6u);
        EXPECT_EQ(Big(b, 8, 2), 0u);   // format 0
        EXPECT_EQ(Big(b, 10, 2), 1u);  // one track
        EXPECT_EQ(Big(b, 18, 4) + 22, b.size());
        // FF 2F 00 is the end-of-track event. The cast matters where char is signed, as a stored
        // FF then reads as -1 and would not equal 255.
        EXPECT_TRUE(b[b.size() - 3] == static_cast<char>(0xFF) && b[b.size() - 2] == 0x2F && b.back() == 0);
    }
}

// The Ogg Vorbis loop, page by page: one logical stream from its first page
// to its last, opening with the Vorbis identification header, four seconds
// of mono samples at 22050 Hz.
TEST_F(StarterProjectTest, TheOggMusicIsOneWholeVorbisStream) {
    const auto files = Files("proj");
    ASSERT_TRUE(files.contains("bgm/Meadow.ogg"));
    const auto& b = files.at("bgm/Meadow.ogg");
    std::size_t at = 0;
    uint32_t pages = 0, serial = 0, flags = 0;
    uint64_t granule = 0;
    // Each turn reads one page: a 27-byte header, a table of segment lengths, then the body. The
    // next page must start right where the body ends.
    while (at < b.size()) {
        SCOPED_TRACE(pages);
        ASSERT_TRUE(Starts(b, at, "OggS"));
        ASSERT_GE(b.size(), at + 27);
        EXPECT_EQ(b[at + 4], 0);  // stream structure version
        flags = static_cast<uint8_t>(b[at + 5]);
        // The upper half is widened before the shift, since shifting a 32-bit value by 32 is
        // undefined.
        granule = Little(b, at + 6, 4) | uint64_t{Little(b, at + 10, 4)} << 32;
        if (pages == 0) serial = Little(b, at + 14, 4);
        EXPECT_EQ(Little(b, at + 14, 4), serial);
        EXPECT_EQ(Little(b, at + 18, 4), pages);  // page sequence number
        EXPECT_EQ((flags & 2) != 0, pages == 0);  // beginning of stream
        const uint32_t segments = static_cast<uint8_t>(b[at + 26]);
        ASSERT_GE(b.size(), at + 27 + segments);
        uint32_t body = 0;
        // The page stores no body length; it is the sum of the segment lengths, at most 255 * 255
        // = 65025.
        for (uint32_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(b[at + 27 + i]);
        const std::size_t bodyAt = at + 27 + segments;
        if (pages == 0) {
            ASSERT_GE(body, 30u);
            EXPECT_TRUE(Starts(b, bodyAt, "\x01vorbis"));
            // Seven bytes of packet type and tag and four of version come before the channel
            // count.
            EXPECT_EQ(b[bodyAt + 11], 1);                  // channels
            EXPECT_EQ(Little(b, bodyAt + 12, 4), 22050u);  // sample rate
        }
        at = bodyAt + body;
        ++pages;
    }
    // A last page cut short would leave the position beyond the size, so equality catches it.
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(flags & 4, 4u);  // the last page ends the stream
    // The loop leaves the last page's values behind; its granule position is the total sample
    // count, 88200.
    EXPECT_EQ(granule, 4u * 22050);
    EXPECT_GE(pages, 3u);  // the headers, then sound
}

}  // namespace
