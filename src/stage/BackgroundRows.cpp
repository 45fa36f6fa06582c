/*
 * Describes the background dialog as a table of rows, each tied to a member of the layer record.
 * The useColour flag splits the rows: the colour number depends on it being set, the image, speeds
 * and auto-scroll boxes on it being clear, and the remaining rows carry no condition.
 */
#include "stage/BackgroundRows.h"

namespace {

using Row = ctl::cDialogRow<cEdBackground>;

// A colour fill replaces the picture and its scrolling.
bool ColourOn(const cEdBackground& b) { return b.useColour != 0; }
// Must stay the exact opposite of ColourOn, so that one of the two sets of rows applies at a time.
bool PictureOn(const cEdBackground& b) { return b.useColour == 0; }

Row ImageRow() {
    Row row = ctl::TextRow<cEdBackground>("画像", &cEdBackground::image, ctl::kPathField, PictureOn);
    row.file = {text::Sjis("ビットマップの選択"), "BitmapFile ( *.bmp )", "bmp\\back\\"};
    return row;
}

}  // namespace

const std::vector<ctl::cDialogRow<cEdBackground>>& BackgroundRows() {
    using ctl::CheckRow;
    using ctl::ValueRow;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<Row> rows = {
        CheckRow("最初から表示", &cEdBackground::shownFromStart).Named("shown"),
        ImageRow().Named("image"),
        CheckRow("色で指定", &cEdBackground::useColour).Named("useColour"),
        ValueRow("色番号", &cEdBackground::colourNumber, 16, 207, 1, ColourOn).Beside().Named(kBackgroundColourRow),
        CheckRow("キャラより手前に表示", &cEdBackground::inFrontOfCharas).Named("inFront"),
        ValueRow("横スクロールの速度", &cEdBackground::scrollSpeedX, -640, 640, 0.01, PictureOn).Named("speedX"),
        CheckRow("オートスクロール", &cEdBackground::autoScrollX, PictureOn).Beside().Named("autoX"),
        ValueRow("縦スクロールの速度", &cEdBackground::scrollSpeedY, -480, 480, 0.01, PictureOn).Named("speedY"),
        CheckRow("オートスクロール", &cEdBackground::autoScrollY, PictureOn).Beside().Named("autoY"),
        ctl::NoteRow<cEdBackground>("※1.00でプレイヤーと等速（オートスクロールOFFの場合）").Named("note"),
    };
    return rows;
}
