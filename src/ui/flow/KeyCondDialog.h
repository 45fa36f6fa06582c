#pragma once
// The key-condition dialog "キー条件": a rows page over the key condition
// (the core's rows: a state "--", "押", "離" for each of the nineteen keys,
// the press times or "1～∞", and how the keys combine).
#include <QDialog>

#include "flow/KeyCond.h"

class QCheckBox;
class QComboBox;

namespace ui {

class cRowsPageBase;
class cValueBox;

class cKeyCondDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `keyCond` in place (the caller passes a copy).
    explicit cKeyCondDialog(cEdKeyCond& keyCond, QWidget* parent = nullptr);

    QComboBox* KeyState(int key) const;
    cValueBox* PressMin() const;
    cValueBox* PressMax() const;
    QCheckBox* AnyLength() const;
    QComboBox* Mode() const;

private:
    cRowsPageBase* m_Page;
};

// The dialog on a copy of `keyCond`; OK writes the copy back. True on OK.
bool EditKeyCond(QWidget* parent, cEdKeyCond& keyCond);

}  // namespace ui
