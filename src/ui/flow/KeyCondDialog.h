#pragma once
// The key-condition dialog "キー条件": a state ("--", "押", "離") for each
// of the nineteen keys, the press times or "1～∞", and how the keys
// combine; the core's rules keep the times in range and enable them.
#include <QDialog>
#include <vector>

#include "flow/KeyCond.h"

class QCheckBox;
class QComboBox;

namespace ui {

class cValueBox;

class cKeyCondDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `keyCond` in place (the caller passes a copy).
    explicit cKeyCondDialog(cEdKeyCond& keyCond, QWidget* parent = nullptr);

    QComboBox* KeyState(int key) const { return m_Keys.at(static_cast<std::size_t>(key)); }
    cValueBox* PressMin() const { return m_PressMin; }
    cValueBox* PressMax() const { return m_PressMax; }
    QCheckBox* AnyLength() const { return m_AnyLength; }
    QComboBox* Mode() const { return m_Mode; }

private:
    QWidget* MakeKeys();
    QWidget* MakeTimes();
    // The key condition into the controls, leaving the box being typed into alone.
    void Show(const cValueBox* typing = nullptr);

    cEdKeyCond& m_KeyCond;
    std::vector<QComboBox*> m_Keys;
    cValueBox* m_PressMin = nullptr;
    cValueBox* m_PressMax = nullptr;
    QCheckBox* m_AnyLength = nullptr;
    QComboBox* m_Mode = nullptr;
    QCheckBox* m_Replace = nullptr;
};

// The dialog on a copy of `keyCond`; OK writes the copy back. True on OK.
bool EditKeyCond(QWidget* parent, cEdKeyCond& keyCond);

}  // namespace ui
