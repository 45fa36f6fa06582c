#pragma once
// The number box with up-down arrows: typed characters, leaving the box,
// the arrows, the arrow keys and the wheel all go through the value rules of
// the core, which decide what the box shows.
#include <QAbstractSpinBox>

#include "controls/ValueEdit.h"

namespace ui {

class cValueBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit cValueBox(QWidget* parent = nullptr);

    // The range and step; the value shown is held inside the new range.
    void SetRange(const ctl::cValueRange& valueRange);
    const ctl::cValueRange& Range() const { return m_Range; }

    void ShowValue(double value);
    // Shows what a box held (a row loaded by the core).
    void ShowBox(const ctl::cValueText& box);
    // What the box holds, for the rows and for OK.
    const ctl::cValueText& Box() const { return m_Box; }
    double Value() const { return ctl::ValueToApply(m_Range, m_Box); }

    void stepBy(int steps) override;
    // As wide as the longest number of the range, with room for the arrows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user changed what the box holds.
    void edited();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    // Every text is taken; the core settles it after each edit.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TakeEditedText();
    void TakeComposition(QInputMethodEvent* event);
    void Show(const ctl::cValueText& box, bool edited);

    ctl::cValueRange m_Range;
    ctl::cValueText m_Box;
};

}  // namespace ui
