#include <gtest/gtest.h>

#include "app/Project.h"
#include "stage/Stage.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

// Stage palette entries inherit from the common palette as they are read, and
// the cells that inherit from a stage entry see the resolved entry.
class StagePaletteReadTest : public cTestProject {
protected:
    static constexpr std::size_t kNameGroup = 0;

    // Common entry 1 has graphic 3; stage entry 1 inherits its name and
    // graphic from it but stores its own; a placed object inherits the graphic
    // from stage entry 1.
    template <class T>
    void Check(std::size_t graphicGroup) {
        g_Project.m_CommonPalette.Of<T>().resize(2);
        T& common = g_Project.m_CommonPalette.Of<T>()[1];
        common.graphic = 3;
        common.m_Name = Sjis("共通");

        cEdStage s;
        s.m_Palette.Of<T>().resize(2);
        T& entry = s.m_Palette.Of<T>()[1];
        entry.graphic = 4;
        entry.m_Name = Sjis("自分");
        entry.inheritSource = kInheritCommon;
        entry.paletteIndex = 1;
        entry.m_bbInherit[kNameGroup] = 1;
        entry.m_bbInherit[graphicGroup] = 1;
        PlaceInheritingCell<T>(s, graphicGroup);
        ASSERT_EQ(s.SaveFile("s.stg4_576"), 1);
        ASSERT_EQ(s.SavePaletteFile("p.plt4"), 1);

        cEdStage fromStage;
        ASSERT_EQ(fromStage.LoadFile("s.stg4_576"), 1);
        cEdStage fromPalette;
        PlaceInheritingCell<T>(fromPalette, graphicGroup);
        ASSERT_EQ(fromPalette.LoadPaletteFile("p.plt4", 0), 1);

        for (cEdStage* read : {&fromStage, &fromPalette}) {
            SCOPED_TRACE(read == &fromStage ? "stage file" : "stage palette file");
            const T& resolved = read->m_Palette.Of<T>()[1];
            EXPECT_EQ(resolved.graphic, 3);
            EXPECT_EQ(resolved.m_Name, Sjis("共通"));
            EXPECT_EQ(read->Layer<T>()[read->CellIndex(2, 3)].graphic, 3);
        }
    }

    template <class T>
    static void PlaceInheritingCell(cEdStage& s, std::size_t graphicGroup) {
        T& cell = s.Layer<T>()[s.CellIndex(2, 3)];
        cell.graphic = 5;
        cell.inheritSource = kInheritStage;
        cell.paletteIndex = 1;
        cell.m_bbInherit[graphicGroup] = 1;
    }
};

TEST_F(StagePaletteReadTest, BlockEntriesResolveFromTheCommonPalette) { Check<cEdBlock>(2); }
TEST_F(StagePaletteReadTest, CharaEntriesResolveFromTheCommonPalette) { Check<cEdChara>(9); }
TEST_F(StagePaletteReadTest, ItemEntriesResolveFromTheCommonPalette) { Check<cEdItem>(4); }

}  // namespace
