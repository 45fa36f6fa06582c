#pragma once
// The "一覧" of a graphic or mark number: the sheet's pictures at their own
// size, the current number framed; a click picks a number and closes.
#include <QDialog>
#include <optional>

namespace ui {

class cSheetPicker : public QDialog {
    Q_OBJECT
public:
    // Numbers below `lowest` cannot be picked (graphic 0 is the empty entry).
    cSheetPicker(QWidget* parent, const QImage& sheet, int current, int lowest);
    std::optional<int> Picked() const { return m_Picked; }
    // The sheet's widget, for tests.
    QWidget* Sheet() const { return m_Sheet; }

private:
    QWidget* m_Sheet;
    std::optional<int> m_Picked;
};

// Runs the picker; the number picked, none when closed without one.
std::optional<int> PickSheetNumber(QWidget* parent, const QImage& sheet, int current, int lowest);

}  // namespace ui
