#pragma once
// The dialog that moves, copies or deletes a run of palette entries.
#include <QDialog>
#include <cstddef>

#include "controls/RangeMove.h"

class QComboBox;

namespace ui {

class cValueBox;

class cRangeMoveDialog : public QDialog {
    Q_OBJECT
public:
    // Over a list of `size` entries, entry 0 included.
    cRangeMoveDialog(QWidget* parent, std::size_t size);
    ctl::cRangeMove Move() const;

    cValueBox* From() const { return m_From; }
    cValueBox* To() const { return m_To; }
    cValueBox* Dest() const { return m_Dest; }
    QComboBox* Op() const { return m_Op; }

private:
    cValueBox* m_From;
    cValueBox* m_To;
    cValueBox* m_Dest;
    QComboBox* m_Op;
};

}  // namespace ui
