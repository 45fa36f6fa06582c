/*
 * Shows a sheet image in a modal dialog and turns a left click into the number of the cell under
 * the mouse. The view passes the number to the dialog's callback, which stores it and accepts,
 * ending exec() in PickSheetNumber. Closing the window any other way gives nullopt.
 */
#include "ui/controls/SheetPicker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

#include "objects/SheetPick.h"

namespace ui {

namespace {

class cSheetView : public QWidget {
public:
    cSheetView(QWidget* parent, const QImage& sheet, int current, std::function<void(int)> pick)
        : QWidget(parent), m_Sheet(sheet), m_Current(current), m_Pick(std::move(pick)) {
        setFixedSize(m_Sheet.size());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_Sheet);
        const cPartRect cell = SheetNumberCell(m_Current);
        painter.setPen(QPen(Qt::yellow, 2));
        // The pen is two pixels wide and centred on the outline, so the inset keeps the frame
        // inside its cell: a 32 by 32 cell at 0,0 is stroked from 0 to 32.
        painter.drawRect(QRect(cell.x, cell.y, cell.width, cell.height).adjusted(1, 1, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (event->button() != Qt::LeftButton) return;
        if (const std::optional<int> n = SheetNumberAt(at.x(), at.y())) m_Pick(*n);
    }

private:
    QImage m_Sheet;
    int m_Current;
    std::function<void(int)> m_Pick;
};

}  // namespace

cSheetPicker::cSheetPicker(QWidget* parent, const QImage& sheet, int current, int lowest) : QDialog(parent) {
    setWindowTitle(QStringLiteral("一覧"));
    m_Sheet = new cSheetView(this, sheet, current, [this, lowest](int n) {
        // The dialog stays open, so another cell can be clicked.
        if (n < lowest) return;
        m_Picked = n;
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_Sheet);
}

std::optional<int> PickSheetNumber(QWidget* parent, const QImage& sheet, int current, int lowest) {
    cSheetPicker picker(parent, sheet, current, lowest);
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.Picked();
}

}  // namespace ui
