/*
 * Checks that dumping a stage file while reading it gives the same JSON text as loading the stage
 * and dumping the object. The fixture builds both texts, and the tests compare them for small,
 * older-version, large and reordered files. The last test cuts a file short and expects both the
 * dump and the load to refuse it without leaving partial results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordFile.h"
#include "stage/Stage.h"
#include "stage/StageDump.h"
#include "support/TestProject.h"

namespace {

class StageDumpTest : public cTestProject {
protected:
    // The dump of the stage as the editor loads it.
    static std::string LoadedDump(const std::string& path) {
        cEdStage stage;
        // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a
        // function returning void.
        EXPECT_EQ(stage.LoadFile(path), 1);
        cJsonWriter out;
        DumpRecord(stage, out);
        return out.Result();
    }
    static std::string ReadThroughDump(const std::string& path) {
        cJsonWriter out;
        EXPECT_TRUE(DumpStageFile(path, out)) << LastLoadError();
        return out.Result();
    }

    // Cells in every layer, one inheriting from a stage palette entry, one in
    // the last row and column; names long enough, on the larger stage, to
    // make the file span several read blocks.
    static cEdStage Sample(int side, std::size_t nameLength) {
        cEdStage s;
        s.SetSize(side, side, 0, 0);
        s.m_Palette.m_Charas.resize(3);
        s.m_Palette.m_Charas[2].graphic = 4;
        s.m_Palette.m_Charas[2].m_HP = 77;
        // Fills even rows only, every third column, with the start shifting by row: row 0 starts
        // at column 0, row 2 at 1, row 4 at 2, row 6 at 0 again. Odd rows stay empty, which leaves
        // gaps between the stored cells.
        for (int y = 0; y < side; y += 2) {
            for (int x = (y / 2) % 3; x < side; x += 3) {
                s.BlockAt(x, y).graphic = static_cast<uint16_t>(1 + x % 5);
                cEdChara& c = s.CharaAt(x, y);
                c.graphic = 7;
                c.m_Name = std::string(nameLength, static_cast<char>('a' + x % 26));
                s.ItemAt(x, y).graphic = 3;
            }
        }
        cEdChara& inheriting = s.CharaAt(1, 1);
        inheriting.graphic = 9;
        inheriting.inheritSource = kInheritStage;
        inheriting.paletteIndex = 2;
        // With every flag set, the cell at (1, 1) asks for all its groups from stage entry 2
        // (graphic 4, HP 77) in place of its own graphic 9.
        std::fill(inheriting.m_bbInherit.begin(), inheriting.m_bbInherit.end(), uint8_t{1});
        s.BlockAt(side - 1, side - 1).graphic = 2;
        return s;
    }
};

TEST_F(StageDumpTest, ReadingThroughGivesTheDumpOfTheLoadedStage) {
    cEdStage small = Sample(20, 3);
    ASSERT_EQ(small.SaveFile("small.stg4_576"), 1);
    // This is a global that SaveFile uses, so it must be put back before the large stage is saved.
    g_SaveVersion = 199;  // migrated while read
    ASSERT_EQ(small.SaveFile("old.stg4_199"), 1);
    g_SaveVersion = kDataVersion;
    cEdStage large = Sample(64, 2500);
    ASSERT_EQ(large.SaveFile("large.stg4_576"), 1);
    // 3 << 19 is 1,572,864 bytes, one and a half times the 1 << 20 bytes of a read block. If the
    // sample shrank below this, the block boundaries would no longer be exercised.
    ASSERT_GT(ReadFile("large.stg4_576").size(), 3u << 19);

    for (const char* name : {"small.stg4_576", "old.stg4_199", "large.stg4_576"}) {
        SCOPED_TRACE(name);
        const std::string loaded = LoadedDump(name);
        EXPECT_NE(loaded.find("\"hp\": 77"), std::string::npos);
        EXPECT_EQ(ReadThroughDump(name), loaded);
    }

    // Passed on to a file in blocks, the text is the same.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        cJsonWriter out(file);
        ASSERT_TRUE(DumpStageFile("large.stg4_576", out));
        EXPECT_TRUE(out.Flush());
    }
    // The position after the last write is the length of the text, so it has to be taken before
    // the rewind.
    std::string written(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(written.data(), 1, written.size(), file), written.size());
    std::fclose(file);
    EXPECT_EQ(written, LoadedDump("large.stg4_576"));
}

TEST_F(StageDumpTest, CellsOutOfOrderAreDumpedInRowOrder) {
    cEdStage s;
    s.BlockAt(1, 1).graphic = 5;
    s.BlockAt(2, 1).graphic = 6;
    ASSERT_EQ(s.SaveFile("a.stg4_576"), 1);
    auto bytes = ReadFile("a.stg4_576");

    // The block layer: count 2, index 33 and its record, index 34 and its record.
    auto word = [&](std::size_t at) {
        // Copied bytewise because the searches below try every offset, aligned or not.
        uint32_t v;
        std::memcpy(&v, &bytes[at], 4);
        return v;
    };
    std::size_t first = 0;
    // Looks for the count 2 directly followed by index 33 and keeps the offset of the index. Zero
    // can mean "not found", since a hit is at least 4.
    for (std::size_t i = 0; i + 8 <= bytes.size() && first == 0; ++i) {
        if (word(i) == 2 && word(i + 4) == 33) first = i + 4;
    }
    ASSERT_NE(first, 0u);
    std::size_t second = 0;
    // Skips the first index and the start of its record, then searches byte by byte for the second
    // index.
    for (std::size_t i = first + 8; i + 4 <= bytes.size() && second == 0; ++i) {
        if (word(i) == 34) second = i;
    }
    ASSERT_NE(second, 0u);
    // Only the indices are exchanged; the records stay where they are. The record with graphic 5
    // now belongs to index 34 and comes first in the file, although its cell comes second in the
    // row.
    const uint32_t a = 34, b = 33;
    std::memcpy(&bytes[first], &a, 4);
    std::memcpy(&bytes[second], &b, 4);
    WriteFile("swapped.stg4_576", bytes);

    const std::string dump = ReadThroughDump("swapped.stg4_576");
    EXPECT_EQ(dump, LoadedDump("swapped.stg4_576"));
    EXPECT_LT(dump.find("\"graphic\": 6"), dump.find("\"graphic\": 5"));  // (1, 1) now holds 6
}

TEST_F(StageDumpTest, ADamagedStageIsRefused) {
    cEdStage s = Sample(64, 2500);
    ASSERT_EQ(s.SaveFile("a.stg4_576"), 1);
    auto bytes = ReadFile("a.stg4_576");
    bytes.resize((1 << 20) + 3);  // ends inside the second read block, in the cells
    WriteFile("short.stg4_576", bytes);

    cJsonWriter out;
    EXPECT_FALSE(DumpStageFile("short.stg4_576", out));
    EXPECT_EQ(out.Result(), "");  // found before anything is written
    EXPECT_NE(LastLoadError(), "");

    // The marker cell and the default width of 20 show that a failed load leaves the target alone;
    // the damaged file holds a stage 64 wide.
    cEdStage t;
    t.BlockAt(7, 7).graphic = 44;
    EXPECT_EQ(t.LoadFile("short.stg4_576"), 0);
    EXPECT_EQ(t.BlockAt(7, 7).graphic, 44);
    EXPECT_EQ(t.m_Width, 20);
}

}  // namespace
