// The background dialog as rows: loading a background into its controls,
// the enabling that follows "色で指定", and OK writing the controls back.
#include <gtest/gtest.h>

#include "stage/BackgroundRows.h"

namespace {

using namespace ctl;

// Finds a row by its label, which the rows hold in Shift-JIS. The counter nth goes down only on
// rows whose label matches, so with nth 1 the first match is passed over and the second returned.
// A label that is not found fails the test and yields 0.
std::size_t RowOf(const char* labelUtf8, int nth = 0) {
    const auto& rows = BackgroundRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label == text::Sjis(labelUtf8) && nth-- == 0) return i;
    }
    ADD_FAILURE() << labelUtf8;
    return 0;
}

TEST(BackgroundRowsTest, RowsLoadEditAndApplyTheBackground) {
    const auto& rows = BackgroundRows();
    cEdBackground b;
    b.image = "bmp\\back\\sky.bmp";
    b.scrollSpeedY = 1000;  // beyond its range in the file
    std::vector<cRowContent> c = LoadRows(rows, b);
    EXPECT_EQ(c[RowOf("横スクロールの速度")].value.text, "0.10");
    EXPECT_EQ(c[RowOf("縦スクロールの速度")].value.text, "480.00");
    EXPECT_EQ(c[RowOf("画像")].text.text, b.image);
    EXPECT_TRUE(c[RowOf("最初から表示")].checked);

    const cValueRange& colour = rows[RowOf("色番号")].valueRange;
    // The text goes through the control's own range, so 300 ends up as 207 and, below, -1.257 as
    // -1.26.
    c[RowOf("色番号")].value = EditValueText(colour, "300");
    c[RowOf("横スクロールの速度")].value = EditValueText(rows[RowOf("横スクロールの速度")].valueRange, "-1.257");
    // Two rows share this label. The second is the vertical one, as the autoScrollY check shows.
    c[RowOf("オートスクロール", 1)].checked = true;
    c[RowOf("画像")].text = EditTextField(kPathField, c[RowOf("画像")].text, {eTextKey::kInsert, "x"}).state;
    ApplyRows(rows, c, b);
    EXPECT_EQ(b.colourNumber, 207);
    EXPECT_DOUBLE_EQ(b.scrollSpeedX, -1.26);
    EXPECT_DOUBLE_EQ(b.scrollSpeedY, 480);
    EXPECT_EQ(b.autoScrollY, 1);
    EXPECT_EQ(b.autoScrollX, 0);
    EXPECT_EQ(b.image, "xbmp\\back\\sky.bmp");
    EXPECT_EQ(rows[RowOf("画像")].file.folder, "bmp\\back\\");
}

TEST(BackgroundRowsTest, AColourFillDisablesThePictureAndItsScrolling) {
    const auto& rows = BackgroundRows();
    cEdBackground b;
    // Captures the background by reference, so the same calls give new answers once ApplyRows has
    // changed it.
    auto enabled = [&](const char* label, int nth = 0) { return RowEnabled(rows[RowOf(label, nth)], b); };
    EXPECT_FALSE(enabled("色番号"));
    EXPECT_TRUE(enabled("画像"));
    EXPECT_TRUE(enabled("オートスクロール", 1));

    std::vector<cRowContent> c = LoadRows(rows, b);
    c[RowOf("色で指定")].checked = true;
    ApplyRows(rows, c, b);
    EXPECT_TRUE(enabled("色番号"));
    for (const char* label : {"画像", "横スクロールの速度", "縦スクロールの速度", "オートスクロール"}) {
        EXPECT_FALSE(enabled(label)) << label;
    }
    EXPECT_FALSE(enabled("オートスクロール", 1));
    EXPECT_TRUE(enabled("最初から表示"));
    EXPECT_TRUE(enabled("キャラより手前に表示"));
}

}  // namespace
