// The pages of records that name files: special bitmaps, sword types, and
// the pictures, sounds and music, with the file dialogs of their "参照".
#include <optional>
#include <string>

#include "database/DbFileRows.h"
#include "database/SwordPosRows.h"
#include "text/Sjis.h"

using namespace db_rows;

// Looks up the file dialog's title, filter and starting folder for a list. A list without an
// entry, such as the anime sets, gets an empty choice, so a new page that names files needs a line
// in the table.
ctl::cFileChoice DbFileChoice(eDbList list) {
    struct cEntry {
        eDbList list;
        const char* title;
        const char* filter;
        const char* folder;
    };
    static const cEntry kChoices[] = {
        {eDbList::kCharaBmp, "専用bmpの選択", "BitmapFile ( *.bmp )", "bmp\\chara_sp\\"},
        {eDbList::kSwordType, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\sword\\"},
        {eDbList::kEffect, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\effect\\"},
        {eDbList::kPicture, "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp\\picture\\"},
        {eDbList::kSound, "効果音の選択", "WaveFile ( *.wav )", "wave"},
        {eDbList::kBgm, "BGMの選択", "BgmFile ( *.mid;*.ogg )", "bgm\\"},
    };
    for (const cEntry& entry : kChoices) {
        // Only the title contains Japanese text and is converted to Shift-JIS; filter and folder
        // are plain ASCII and go out as they are.
        if (entry.list == list) return {text::Sjis(entry.title), entry.filter, entry.folder};
    }
    return {};
}

namespace {

// Makes nine lines, from "×4" for scale 2 to "×100" for scale 10. They must stay in ascending
// order without gaps, because the combo works out the scale from the line's position.
std::vector<std::string> GiantScaleLines() {
    std::vector<std::string> lines;
    for (uint32_t scale = kGiantScaleMin; scale <= kGiantScaleMax; ++scale) lines.push_back(GiantScaleLabel(scale));
    return lines;
}

bool IsGiant(const cEdCharaBmp& r) { return r.m_Giant != 0; }

// A media page: the name, the file and, for what can be heard, "再生".
template <class T>
std::vector<ctl::cDialogRow<T>> MediaRows(bool playable) {
    std::vector<ctl::cDialogRow<T>> rows = FileNamedRows<T>();
    if (playable) rows.push_back(ctl::ButtonRow<T>(kDbPlayRow, "再生"));
    return rows;
}

}  // namespace

template <>
std::vector<ctl::cDialogRow<cEdCharaBmp>> DbPageRows<cEdCharaBmp>() {
    std::vector<ctl::cDialogRow<cEdCharaBmp>> rows = FileNamedRows<cEdCharaBmp>();
    rows.push_back(ctl::CheckRow("巨大キャラ", &cEdCharaBmp::m_Giant));
    // With kGiantScaleMin as base, position 0 stores scale 2 and position 3 stores 5, shown as
    // "×25". IsGiant enables the combo only while the giant box is ticked, and clearing that box
    // does not itself alter the stored scale.
    rows.push_back(ctl::LinesChoiceRow<cEdCharaBmp>(
                       "", &cEdCharaBmp::m_GiantScale, [](const cEdCharaBmp&) { return GiantScaleLines(); },
                       static_cast<int>(kGiantScaleMin), IsGiant)
                       .Beside());
    rows.push_back(ctl::GroupRow<cEdCharaBmp>("プレビュー"));
    rows.push_back(ctl::SlotRow<cEdCharaBmp>(kDbPreviewSlot, true));
    return rows;
}

template <>
std::vector<ctl::cDialogRow<cEdSwordType>> DbPageRows<cEdSwordType>() {
    // The member passed here is the left-facing bitmap, so it is that file, not the right-facing
    // one, which is tied to the name.
    std::vector<ctl::cDialogRow<cEdSwordType>> rows = NameFromFileRows<cEdSwordType>(&cEdSwordType::m_LeftBitmap);
    rows.push_back(ctl::GroupRow<cEdSwordType>("ビットマップ"));
    rows.push_back(PathRow<cEdSwordType>("ビットマップ（左向き用）", &cEdSwordType::m_LeftBitmap, eDbList::kSwordType, true));
    rows.push_back(
        PathRow<cEdSwordType>("ビットマップ（右向き用）", &cEdSwordType::m_RightBitmap, eDbList::kSwordType, false));
    rows.push_back(ctl::GroupRow<cEdSwordType>("ソードの位置"));
    rows.push_back(ctl::SlotRow<cEdSwordType>(kDbFramesSlot, true));
    return rows;
}

// Rows for one sword position: where it is drawn, its attack direction, the part of the bitmap it
// shows and for how long.
std::vector<ctl::cDialogRow<cEdSwordPos>> SwordPosDialogRows() {
    using ctl::CheckRow;
    using ctl::ValueRow;
    using Row = ctl::cDialogRow<cEdSwordPos>;
    std::vector<Row> rows;
    rows.push_back(ctl::GroupRow<cEdSwordPos>("位置"));
    rows.push_back(ValueRow("位置のズレX(dot)", &cEdSwordPos::m_OffsetX, -320, 320));
    // Both flip boxes carry the same label, so each has to stay beside the offset it belongs to;
    // their position is all that tells X from Y.
    rows.push_back(CheckRow("右向きなら反転", &cEdSwordPos::m_FlipX).Beside());
    rows.push_back(ValueRow("位置のズレY(dot)", &cEdSwordPos::m_OffsetY, -240, 240));
    rows.push_back(CheckRow("右向きなら反転", &cEdSwordPos::m_FlipY).Beside());
    rows.push_back(ctl::GroupRow<cEdSwordPos>("攻撃方向"));
    rows.push_back(ctl::ChoiceRow("方向", &cEdSwordPos::m_Direction, SwordDirectionNames()));
    rows.push_back(ctl::GroupRow<cEdSwordPos>("表示元座標（ビットマップのどこから表示するか）"));
    // Source coordinates count from 0 and stop at 639 and 479, while the sizes below go up to 640
    // and 480. A whole 640x480 bitmap is therefore X 0, Y 0 with the full width and height.
    rows.push_back(ValueRow("X", &cEdSwordPos::m_SourceX, 0, 639));
    rows.push_back(ValueRow("Y", &cEdSwordPos::m_SourceY, 0, 479).Beside());
    rows.push_back(ctl::GroupRow<cEdSwordPos>("幅"));
    rows.push_back(ValueRow("横幅", &cEdSwordPos::m_Width, 0, 640));
    rows.push_back(ValueRow("縦幅", &cEdSwordPos::m_Height, 0, 480).Beside());
    // An untitled group sets the display time apart from the size rows above it.
    rows.push_back(ctl::GroupRow<cEdSwordPos>(""));
    rows.push_back(ValueRow("表示時間(1/10s)", &cEdSwordPos::m_Time, 0, 999));
    return rows;
}

template <>
std::vector<ctl::cDialogRow<cEdPicture>> DbPageRows<cEdPicture>() {
    // Pictures cannot be heard, so their page goes without the play button that the sound and
    // music pages below ask for with true.
    return MediaRows<cEdPicture>(false);
}
template <>
std::vector<ctl::cDialogRow<cEdSound>> DbPageRows<cEdSound>() {
    return MediaRows<cEdSound>(true);
}
template <>
std::vector<ctl::cDialogRow<cEdBgm>> DbPageRows<cEdBgm>() {
    return MediaRows<cEdBgm>(true);
}
