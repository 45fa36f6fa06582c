// The starter database: an entry on every page, each opening in its page as
// it was saved, each path naming a file the starter wrote, and each frame or
// position cutting a drawn cell out of a picture that loads as the editor
// loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <type_traits>

#include "database/AnimePreview.h"
#include "database/DbPageRows.h"
#include "persist/ByteStream.h"
#include "stage/CellPicture.h"
#include "starter/StarterFixture.h"
#include "text/Sjis.h"

namespace {

using StarterDatabaseTest = cStarterFixture;

template <class T>
std::vector<char> SavedBytes(T record) {
    cWriter out;
    record.Save(out);
    return out.Bytes();
}

// `record` loaded into `rows` and applied back, as "OK" on its page does.
template <class T>
void ExpectUnchangedThrough(const std::vector<ctl::cDialogRow<T>>& rows, const T& record) {
    T edited = record;
    ctl::ApplyRows(rows, ctl::LoadRows(rows, record), edited);
    EXPECT_EQ(SavedBytes(edited), SavedBytes(record));
}

template <class T, class Part>
void ExpectPartsUnchanged(const std::vector<ctl::cDialogRow<Part>>& rows, const std::vector<T>& list,
                          std::vector<Part> T::*parts) {
    for (std::size_t i = static_cast<std::size_t>(ListInfoOf<T>().firstShown); i < list.size(); ++i) {
        for (std::size_t p = 0; p < (list[i].*parts).size(); ++p) {
            SCOPED_TRACE(testing::Message() << "entry " << i << ", row " << p);
            ExpectUnchangedThrough(rows, (list[i].*parts)[p]);
        }
    }
}

// How many dots of the area the picture's mask lets through; -1 when the
// area does not lie wholly on the picture.
int DrawnDots(const cDib& dib, int x, int y, int width, int height) {
    EXPECT_TRUE(dib.HasMask());
    if (!dib.HasMask() || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > dib.Width() ||
        y + height > dib.Height())
        return -1;
    int drawn = 0;
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) drawn += *dib.MaskPixel(i, j) != 0xFF;
    }
    return drawn;
}

// A cell holds a figure on a transparent ground.
void ExpectFigure(const cDib& dib, int x, int y, int width, int height) {
    const int drawn = DrawnDots(dib, x, y, width, height);
    EXPECT_GT(drawn, 0) << "cell at " << x << "," << y;
    EXPECT_LT(drawn, width * height) << "cell at " << x << "," << y;
}

cDib LoadSheet(const std::string& path) {
    cImageDesc desc;
    desc.m_Name = path;
    desc.m_Mask = true;
    cDib dib;
    cPictureError error;
    EXPECT_TRUE(dib.LoadQuiet(desc, g_Project.m_Pictures.m_Palettes, error)) << error.m_Reason;
    return dib;
}

TEST_F(StarterDatabaseTest, EveryPageShowsEntriesAndEveryPathNamesAFileTheStarterWrote) {
    std::set<std::string> written;
    for (const auto& [path, bytes] : Files("proj")) {
        std::string stored = path;
        std::replace(stored.begin(), stored.end(), '/', '\\');
        written.insert(stored);
    }
    OpenAsTheEditor();
    cEdDatabase& db = g_Project.m_Database;

    db.ForEachList([](const auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        const std::size_t first = static_cast<std::size_t>(ListInfoOf<T>().firstShown);
        SCOPED_TRACE(ListInfoOf<T>().file);
        ASSERT_GT(list.size(), first);
        for (std::size_t i = first; i < list.size(); ++i) EXPECT_FALSE(list[i].m_Name.empty()) << i;
    });

    std::vector<std::string> paths;
    auto pathsOf = [&](const auto& list) {
        for (std::size_t i = 1; i < list.size(); ++i) paths.push_back(list[i].m_Path);
    };
    pathsOf(db.m_CharaBmps);
    pathsOf(db.m_Effects);
    pathsOf(db.m_Pictures);
    pathsOf(db.m_Sounds);
    pathsOf(db.m_Bgms);
    for (const cEdSwordType& sword : db.m_SwordTypes) {
        paths.push_back(sword.m_LeftBitmap);
        paths.push_back(sword.m_RightBitmap);
    }
    for (const std::string& path : paths) EXPECT_TRUE(written.contains(path)) << "'" << path << "'";
}

// What the starter stores lies within what its pages allow: a name of at
// most twelve bytes, every number within its box's range, a kind's
// parameters within that kind's.
TEST_F(StarterDatabaseTest, EveryEntryComesBackUnchangedFromItsPage) {
    OpenAsTheEditor();
    cEdDatabase& db = g_Project.m_Database;
    db.ForEachList([](const auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        const auto rows = DbPageRows<T>();
        // The reserved entry 0 of a list that has one is never shown.
        for (std::size_t i = static_cast<std::size_t>(ListInfoOf<T>().firstShown); i < list.size(); ++i) {
            SCOPED_TRACE(testing::Message() << ListInfoOf<T>().file << " entry " << i);
            ExpectUnchangedThrough(rows, list[i]);
        }
    });
    for (const cEdAnimeSet& set : db.m_AnimeSets) {
        for (const cEdAnime& state : set.m_States) {
            ExpectUnchangedThrough(AnimeSampleRows(), state);
            for (const cEdAnimeFrame& frame : state.m_Frames) ExpectUnchangedThrough(AnimeFrameRows(), frame);
        }
    }
    ExpectPartsUnchanged(AnimeFrameRows(), db.m_Animes, &cEdAnime::m_Frames);
    ExpectPartsUnchanged(EffectFrameRows(), db.m_Effects, &cEdEffect::m_Frames);
    ExpectPartsUnchanged(SwordPosDialogRows(), db.m_SwordTypes, &cEdSwordType::m_Positions);
}

// Each frame of the anime set's states and of the animes shows a figure of
// its sample sheet, as the preview draws it.
TEST_F(StarterDatabaseTest, AnimeFramesShowFiguresOfTheirSampleSheets) {
    OpenAsTheEditor();
    const cEdDatabase& db = g_Project.m_Database;
    const cEditorPictures& pictures = g_Project.m_Pictures;
    std::vector<cEdAnime> animes(db.m_Animes.begin() + 1, db.m_Animes.end());
    for (const cEdAnimeSet& set : db.m_AnimeSets) animes.insert(animes.end(), set.m_States.begin(), set.m_States.end());
    std::set<int> sheets;
    for (const cEdAnime& anime : animes) {
        SCOPED_TRACE(text::SjisToUtf8(anime.m_Name));
        ASSERT_FALSE(anime.m_Frames.empty());
        sheets.insert(anime.m_SampleSheet);
        for (const cEdAnimeFrame& frame : anime.m_Frames) {
            SCOPED_TRACE(frame.m_Cell);
            const cCellPicture picture = SheetGraphic(anime.m_SampleSheet, anime.m_SampleNumber, db.m_CharaBmps,
                                                      anime.m_SampleStart + frame.m_Cell);
            ASSERT_EQ(picture.Count(), 1);
            const cPicturePart& part = *picture.begin();
            const cDib& dib = part.source == ePictureSource::kCharaBitmap ? pictures.m_CharaBitmaps.at(part.image)
                                                                          : pictures.m_Images.at(part.image);
            ExpectFigure(dib, part.from.x, part.from.y, part.from.width, part.from.height);
        }
    }
    // The samples show both the character sheets and the special bitmaps.
    EXPECT_EQ(sheets, (std::set<int>{kSheetChara, kSheetCharaBmp}));
}

TEST_F(StarterDatabaseTest, TheGiantsFramesStayInsideTheirCellsSoThatTurningEachCellKeepsThemWhole) {
    OpenAsTheEditor();
    const cEdDatabase& db = g_Project.m_Database;
    for (std::size_t i = 1; i < db.m_CharaBmps.size(); ++i) {
        SCOPED_TRACE(db.m_CharaBmps[i].m_Path);
        const int side = MirrorStripWidth(db.m_CharaBmps[i]);
        for (const cDib* dib :
             {&g_Project.m_Pictures.m_CharaBitmaps.at(2 * i), &g_Project.m_Pictures.m_CharaBitmaps.at(2 * i + 1)}) {
            ASSERT_FALSE(dib->IsEmpty());
            EXPECT_EQ(dib->Height(), side);
            EXPECT_EQ(dib->Width() % side, 0);
            for (int x = 0; x < dib->Width(); x += side) {
                ExpectFigure(*dib, x, 0, side, side);
                EXPECT_EQ(DrawnDots(*dib, x, 0, 1, side), 0) << "left edge of the cell at " << x;
                EXPECT_EQ(DrawnDots(*dib, x + side - 1, 0, 1, side), 0) << "right edge of the cell at " << x;
            }
        }
    }
}

// Every position of a sword cuts a drawn blade out of both bitmaps, the one
// for facing right turned round; every effect frame is a drawn cell of its sheet.
TEST_F(StarterDatabaseTest, SwordPositionsAndEffectFramesCutFiguresOutOfTheirBitmaps) {
    OpenAsTheEditor();
    const cEdDatabase& db = g_Project.m_Database;
    for (const cEdSwordType& sword : db.m_SwordTypes) {
        SCOPED_TRACE(sword.m_LeftBitmap);
        const cDib left = LoadSheet(sword.m_LeftBitmap), right = LoadSheet(sword.m_RightBitmap);
        ASSERT_FALSE(left.IsEmpty() || right.IsEmpty());
        ASSERT_GE(sword.m_Positions.size(), 3u);  // a swing, not a thrust
        std::set<int32_t> directions;
        for (const cEdSwordPos& pos : sword.m_Positions) {
            SCOPED_TRACE(testing::Message() << "at " << pos.m_SourceX << "," << pos.m_SourceY);
            directions.insert(pos.m_Direction);
            EXPECT_GT(pos.m_Time, 0);
            ExpectFigure(left, pos.m_SourceX, pos.m_SourceY, pos.m_Width, pos.m_Height);
            ASSERT_GE(DrawnDots(right, pos.m_SourceX, pos.m_SourceY, pos.m_Width, pos.m_Height), 0);
            for (int y = pos.m_SourceY; y < pos.m_SourceY + pos.m_Height; ++y) {
                for (int x = 0; x < pos.m_Width; ++x) {
                    ASSERT_EQ(*right.Pixel(pos.m_SourceX + x, y), *left.Pixel(pos.m_SourceX + pos.m_Width - 1 - x, y))
                        << x << "," << y;
                }
            }
        }
        EXPECT_EQ(directions.size(), sword.m_Positions.size());
    }
    for (std::size_t i = 1; i < db.m_Effects.size(); ++i) {
        const cEdEffect& effect = db.m_Effects[i];
        SCOPED_TRACE(effect.m_Path);
        const cDib sheet = LoadSheet(effect.m_Path);
        ASSERT_FALSE(sheet.IsEmpty());
        std::set<int32_t> cells;
        for (const cEdEffectFrame& frame : effect.m_Frames) {
            cells.insert(frame.m_Cell);
            const std::optional<cSheetRect> cell = EffectCellRect(effect, frame.m_Cell, sheet.Width(), sheet.Height());
            ASSERT_TRUE(cell.has_value()) << frame.m_Cell;
            ExpectFigure(sheet, cell->x, cell->y, cell->width, cell->height);
        }
        // The whole sheet plays, each cell once.
        EXPECT_EQ(cells.size(), effect.m_Frames.size());
        EXPECT_EQ(static_cast<int>(cells.size()),
                  sheet.Width() / effect.m_CellWidth * (sheet.Height() / effect.m_CellHeight));
    }
}

}  // namespace
