// The rows of the database pages: what an edit through them does to the
// record, and what they show for it.
#include <gtest/gtest.h>

#include <string>

#include "database/DbPageRows.h"
#include "database/EffectKinds.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

// Finds a row by its id. value() throws when the id is absent, which fails the test before a wrong
// row is used. The reference points into the vector passed in, so that vector must outlive it.
template <class T>
const ctl::cDialogRow<T>& Row(const std::vector<ctl::cDialogRow<T>>& rows, const std::string& id) {
    return rows.at(ctl::FindRow(rows, id).value());
}

// Finds a row by its visible label, for rows the tests do not address by id. Labels are held in
// Shift-JIS, so the UTF-8 literal is converted before comparing; the first match wins and a
// missing label throws.
template <class T>
const ctl::cDialogRow<T>& Labelled(const std::vector<ctl::cDialogRow<T>>& rows, std::string_view labelUtf8) {
    for (const ctl::cDialogRow<T>& row : rows) {
        if (row.label == Sjis(labelUtf8)) return row;
    }
    throw std::runtime_error("no row " + std::string(labelUtf8));
}

// The control of `row` showing `r` with the user's change `change`, applied.
template <class T, class F>
void Edit(const ctl::cDialogRow<T>& row, T& r, F change) {
    // Loading first gives the change a control that already shows the record, so a lambda that
    // sets one member leaves the others at their present values when the row is applied.
    ctl::cRowContent content = ctl::LoadRow(row, r);
    change(content);
    ctl::ApplyRow(row, content, r);
}

// Ids must be unique as well as present, since a lookup by id could otherwise reach the wrong one
// of two rows.
template <class T>
void CheckNamedRows(const std::vector<std::string>& ids) {
    const std::vector<ctl::cDialogRow<T>> rows = DbPageRows<T>();
    EXPECT_EQ(ctl::RepeatedRowId(rows), "");
    for (const std::string& id : ids) EXPECT_TRUE(ctl::FindRow(rows, id).has_value()) << id;
}

TEST(DbPageRowsTest, EveryPageHasTheRowsItsWindowAddresses) {
    CheckNamedRows<cEdAnimeSet>({kDbNameRow, kDbStatesSlot, kDbStateEditRow, kDbSampleSlot});
    CheckNamedRows<cEdAnime>({kDbNameRow, kDbPatternRow, kDbPickRow, kDbPreviewSlot});
    CheckNamedRows<cEdCharaBmp>({kDbNameRow, kDbPreviewSlot});
    CheckNamedRows<cEdSwordType>({kDbNameRow, kDbFramesSlot});
    CheckNamedRows<cEdEffect>({kDbNameRow, kDbFramesSlot, kDbPreviewSlot});
    CheckNamedRows<cEdCharaEffect>({kDbNameRow, "p1", "p5", kDbEffectColourRow});
    CheckNamedRows<cEdScrEffect>({kDbNameRow, "p1", "p5"});
    CheckNamedRows<cEdPicture>({kDbNameRow});
    CheckNamedRows<cEdSound>({kDbNameRow, kDbPlayRow});
    CheckNamedRows<cEdBgm>({kDbNameRow, kDbPlayRow});
    // The rows of a single animation frame come from a list of their own, not from the page of
    // cEdAnime.
    EXPECT_TRUE(ctl::FindRow(AnimeFrameRows(), kDbRunCommandRow).has_value());
}

TEST(DbPageRowsTest, NameFollowsTheFileWhileTheBoxIsOn) {
    const auto rows = DbPageRows<cEdSound>();
    const auto& same = Labelled(rows, "ファイル名と同じ");
    const auto& path = Labelled(rows, "パス");
    const auto& name = Row(rows, kDbNameRow);
    cEdSound sound;
    sound.m_Name = "old";

    // Applies a path while the flag is still off, to show that the path row looks at the flag
    // before it touches the name.
    Edit(path, sound, [](ctl::cRowContent& c) { c.text.text = "wave\\jump.wav"; });
    EXPECT_EQ(sound.m_Name, "old");  // the box is off
    EXPECT_TRUE(ctl::RowEnabled(name, sound));

    Edit(same, sound, [](ctl::cRowContent& c) { c.checked = true; });  // turning it on names the record at once
    EXPECT_EQ(sound.m_Name, "jump");
    EXPECT_FALSE(ctl::RowEnabled(name, sound));
    // Only the folder and the last extension are cut off: "wave\\land.long.wav" gives "land.long",
    // not "land".
    Edit(path, sound, [](ctl::cRowContent& c) { c.text.text = "wave\\land.long.wav"; });
    EXPECT_EQ(sound.m_Name, "land.long");

    // A sword type follows its left bitmap only.
    const auto swordRows = DbPageRows<cEdSwordType>();
    // The flag is set directly on the record, so no name is derived until a path is edited. The
    // right bitmap comes first: had it counted, the name would already be "r" before the left one
    // makes it "l".
    cEdSwordType sword;
    sword.m_NameFromFile = 1;
    Edit(Labelled(swordRows, "ビットマップ（右向き用）"), sword, [](ctl::cRowContent& c) { c.text.text = "bmp\\r.bmp"; });
    EXPECT_EQ(sword.m_Name, "");
    Edit(Labelled(swordRows, "ビットマップ（左向き用）"), sword, [](ctl::cRowContent& c) { c.text.text = "bmp\\l.bmp"; });
    EXPECT_EQ(sword.m_Name, "l");
}

TEST(DbPageRowsTest, NamesAndPathsKeepTheirLimits) {
    const auto rows = DbPageRows<cEdPicture>();
    // Limits are in bytes, not characters. A full-width Shift-JIS character takes two bytes, so a
    // name of 12 bytes holds six of them.
    EXPECT_EQ(Row(rows, kDbNameRow).textLimits.MaxBytes(), 12u);
    EXPECT_EQ(Labelled(rows, "パス").textLimits.MaxBytes(), 259u);
}

TEST(DbPageRowsTest, EffectKindChangeResetsTheParametersAndReshapesTheRows) {
    const auto rows = DbPageRows<cEdCharaEffect>();
    const auto& kind = Labelled(rows, "効果");
    cEdCharaEffect effect;
    ChangeKind(effect, 12);
    EXPECT_EQ(ctl::LoadRow(kind, effect).choice, 11);  // position p is kind p + 1
    // Every slot gets a nonzero value, so a slot that the kind change forgets to reset shows up in
    // the comparison below.
    std::copy_n(std::begin({1, 2, 3, 4, 5}), 5, effect.m_Params);

    // Choice 6 is kind 7, whose defaults are 10, 0, 1440, 0, 0. Labels, ranges and the enabled
    // state are then asked for with the record, since the same rows serve all kinds.
    Edit(kind, effect, [](ctl::cRowContent& c) { c.choice = 6; });
    EXPECT_EQ(effect.m_Kind, 7);
    EXPECT_EQ(std::vector<int32_t>(effect.m_Params, effect.m_Params + 5), (std::vector<int32_t>{10, 0, 1440, 0, 0}));
    EXPECT_EQ(ctl::LabelOf(Row(rows, "p2"), effect), Sjis("開始角度"));
    EXPECT_EQ(ctl::RangeOf(Row(rows, "p3"), effect).max, 9999);
    EXPECT_TRUE(ctl::RowEnabled(Row(rows, "p3"), effect));
    EXPECT_FALSE(ctl::RowEnabled(Row(rows, "p4"), effect));
    // The row with the kind's note is reached by its place, two above "p1", so a row added between
    // them breaks this check.
    EXPECT_EQ(ctl::LabelOf(rows.at(ctl::FindRow(rows, "p1").value() - 2), effect), CharaEffectKinds().Kind(7).note);
    EXPECT_FALSE(ShowsColourSwatch(effect));

    // The same kind again keeps what was entered.
    Edit(Row(rows, "p2"), effect, [](ctl::cRowContent& c) { c.value = ctl::ShowValue(ctl::RangeFor<int32_t>(0, 9999), 90); });
    // Picking the kind already set must not count as a change: a reset here would put the second
    // slot back from 90 to its default 0.
    Edit(kind, effect, [](ctl::cRowContent& c) { c.choice = 6; });
    EXPECT_EQ(effect.m_Params[1], 90);

    // Choice 12 is kind 13, which has a colour; kind 7 above had no swatch.
    Edit(kind, effect, [](ctl::cRowContent& c) { c.choice = 12; });
    EXPECT_TRUE(ShowsColourSwatch(effect));
    EXPECT_EQ(effect.m_Params[3], 16);  // the colour's default
}

TEST(DbPageRowsTest, FileDialogsOfThePages) {
    struct cCase {
        eDbList list;
        const char* title;
        const char* filter;
        const char* folder;
    };
    for (const cCase& c : {cCase{eDbList::kCharaBmp, "専用bmpの選択", "BitmapFile ( *.bmp )", "bmp\\chara_sp\\"},
                           cCase{eDbList::kSwordType, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\sword\\"},
                           cCase{eDbList::kEffect, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\effect\\"},
                           cCase{eDbList::kPicture, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\picture\\"},
                           cCase{eDbList::kSound, "効果音の選択", "WaveFile ( *.wav )", "wave"},
                           cCase{eDbList::kBgm, "BGMの選択", "BgmFile ( *.mid;*.ogg )", "bgm\\"},
                           cCase{eDbList::kAnime, "", "", ""}}) {
        const ctl::cFileChoice file = DbFileChoice(c.list);
        // Titles are Japanese and compared in Shift-JIS; filters and folders are plain ASCII and
        // need no conversion.
        EXPECT_EQ(file.title, Sjis(c.title)) << c.folder;
        EXPECT_EQ(file.filter, c.filter);
        EXPECT_EQ(file.folder, c.folder);
    }
    // Ties the table to the page: the path row itself must carry the file choice of its list. The
    // temporary row vector lives until the whole comparison is done, so the reference into it
    // stays valid.
    EXPECT_EQ(Labelled(DbPageRows<cEdBgm>(), "パス").file.title, Sjis("BGMの選択"));
}

}  // namespace
