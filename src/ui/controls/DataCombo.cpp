/*
 * Translates between combo rows and stored bytes through m_Map, in both directions.
 */
#include "ui/controls/DataCombo.h"

#include "ui/platform/SjisText.h"

namespace ui {

cDataCombo::cDataCombo(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Qt emits activated only for the user's choice, so ShowData and SetRows never cause
    // dataChosen.
    connect(this, &QComboBox::activated, this, [this] {
        if (const std::optional<uint8_t> value = Data()) emit dataChosen(*value);
    });
}

void cDataCombo::SetRows(const std::vector<std::string>& rows, const ctl::cComboMap& map) {
    // Must be read while the old map and rows are in place; the value may sit at another row
    // afterwards.
    const std::optional<uint8_t> shown = Data();
    m_Map = map;
    clear();
    for (const std::string& row : rows) addItem(FromSjis(row));
    if (shown) ShowData(*shown);
}

void cDataCombo::ShowData(uint8_t value) {
    const int pos = m_Map.DataToPos(value);
    // A position past the last row clears the selection.
    setCurrentIndex(pos < count() ? pos : -1);
}

std::optional<uint8_t> cDataCombo::Data() const {
    if (currentIndex() < 0) return std::nullopt;
    return m_Map.PosToData(currentIndex());
}

}  // namespace ui
