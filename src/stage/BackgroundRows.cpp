#include "stage/BackgroundRows.h"

namespace {

using Row = ctl::cDialogRow<cEdBackground>;

// A colour fill replaces the picture and its scrolling.
bool ColourOn(const cEdBackground& b) { return b.useColour != 0; }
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
    static const std::vector<Row> rows = {
        CheckRow("最初から表示", &cEdBackground::shownFromStart),
        ImageRow(),
        CheckRow("色で指定", &cEdBackground::useColour),
        ValueRow("色番号", &cEdBackground::colourNumber, 16, 207, 1, ColourOn),
        CheckRow("キャラより手前に表示", &cEdBackground::inFrontOfCharas),
        ValueRow("横スクロールの速度", &cEdBackground::scrollSpeedX, -640, 640, 0.01, PictureOn),
        CheckRow("オートスクロール", &cEdBackground::autoScrollX, PictureOn),
        ValueRow("縦スクロールの速度", &cEdBackground::scrollSpeedY, -480, 480, 0.01, PictureOn),
        CheckRow("オートスクロール", &cEdBackground::autoScrollY, PictureOn),
        ctl::NoteRow<cEdBackground>("※1.00でプレイヤーと等速（オートスクロールOFFの場合）"),
    };
    return rows;
}
