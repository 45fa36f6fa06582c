#pragma once
// A combo bound to a one-byte value: its rows come from the core (database,
// palette or named lists, or a word table), and the core's map says which row
// shows a stored value and which value a row stores.
#include <QComboBox>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/DataCombo.h"

namespace ui {

class cDataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit cDataCombo(QWidget* parent = nullptr);

    // Rows in Shift-JIS, for example ctl::DatabaseComboRows(list).
    void SetRows(const std::vector<std::string>& rows, const ctl::cComboMap& map = {});

    // Selects the row of a stored value; no row when the map has none for it.
    void ShowData(uint8_t value);
    // The value the selected row stores; nothing without a selection.
    std::optional<uint8_t> Data() const;

signals:
    // The user chose a row that stores `value`.
    void dataChosen(uint8_t value);

private:
    ctl::cComboMap m_Map;
};

}  // namespace ui
