/*
 * Supplies the word tables and combo mapping that the object dialogs share, and their titles. The
 * tables built here are function-local statics, made on first call and handed out by reference.
 */
#include "objects/ObjectRowsBuild.h"

#include <stdexcept>

#include "flow/CondTables.h"
#include "flow/StatusTables.h"
#include "text/Sjis.h"

namespace objrows {

const text::cTextTable& OffOn() {
    static const text::cTextTable words = {"OFF", "ON"};
    return words;
}

const text::cTextTable& MarkModes() {
    static const text::cTextTable words = {"表示しない", "表示する", "エディターでのみ表示"};
    return words;
}

const text::cTextTable& AppearJudges() { return CondModeTexts(); }

// The name is converted first because the row texts are matched in Shift-JIS; an unmatched name
// throws.
const text::cTextTable& StateWords(std::string_view nameUtf8) {
    const std::string name = text::Sjis(nameUtf8);
    for (const cFlagRow& row : StateFlags()) {
        if (row.text == name) return row.values;
    }
    throw std::logic_error("no state flag of that name");
}

ctl::cComboMap GiantMap() { return {1, {}}; }

}  // namespace objrows

std::string ObjectDialogTitle(ePaletteObject kind) {
    // The kind is the index, so the titles must keep ePaletteObject's order.
    static const text::cTextTable titles = {"ブロックデータ", "キャラデータ", "アイテムデータ"};
    return titles[kind];
}
