/*
 * Describes the conversion dialog as a fixed list of rows bound to members of the settings struct,
 * and asks the user for the input bitmaps. The small predicates tie a row to the check box it
 * depends on; they judge the settings they are handed and keep no state.
 */
#include "media/BitmapConvertRows.h"

#include "controls/ProjectFileChoice.h"
#include "controls/RowFileChoice.h"

namespace {

using Row = ctl::cDialogRow<cBitmapConvertSettings>;

bool TransparentOn(const cBitmapConvertSettings& s) { return s.m_UseTransparent; }
bool LineOn(const cBitmapConvertSettings& s) { return s.m_ReplaceLine; }
bool FolderOn(const cBitmapConvertSettings& s) { return !s.m_Overwrite; }

Row OutputFolderRow() {
    Row row = ctl::TextRow<cBitmapConvertSettings>("出力先", &cBitmapConvertSettings::m_OutputFolder, ctl::kPathField,
                                                   FolderOn);
    row.file = {text::Sjis("出力先のパス指定"), "", "bmp\\convert\\", true};
    return row;
}

}  // namespace

const std::vector<ctl::cDialogRow<cBitmapConvertSettings>>& BitmapConvertRows() {
    using S = cBitmapConvertSettings;
    using ctl::CheckRow;
    using ctl::ValueRow;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The colour rows take their names by position, so kBitmapColourRows must keep
    // the order transparent, line in, line out.
    static const std::vector<Row> rows = {
        CheckRow("透過色を使用している", &S::m_UseTransparent).Named("useTransparent"),
        ValueRow("", &S::m_TransparentNumber, 0, 255, 1, TransparentOn).Beside().Named(kBitmapColourRows[0]),
        CheckRow("線色を置換する", &S::m_ReplaceLine).Named("replaceLine"),
        ValueRow("入力", &S::m_LineIn, 0, 255, 1, LineOn).Named(kBitmapColourRows[1]),
        ValueRow("出力 (10～15を推奨)", &S::m_LineOut, 0, 255, 1, LineOn).Beside().Named(kBitmapColourRows[2]),
        OutputFolderRow().Named("folder"),
        CheckRow("入力と同じ（※上書きする）", &S::m_Overwrite).Named("overwrite"),
    };
    return rows;
}

std::vector<std::string> ChooseBitmapInputs() {
    const std::string filter = "BitmapFile ( *.bmp )";
    return ChooseProjectFiles(text::Sjis("bmpの選択"), "bmp\\", filter, ctl::FilterPattern(filter), "bmp");
}
