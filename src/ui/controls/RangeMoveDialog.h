#pragma once
// The dialog that moves, copies or deletes a run of palette entries: a rows
// page over the run (the core's rows).
#include <QDialog>
#include <cstddef>

#include "controls/RangeMove.h"

class QComboBox;

namespace ui {

class cRowsPageBase;
class cValueBox;

class cRangeMoveDialog : public QDialog {
    Q_OBJECT
public:
    // Over a list of `size` entries, entry 0 included.
    cRangeMoveDialog(QWidget* parent, std::size_t size);
    ctl::cRangeMove Move() const { return m_Move; }

    cValueBox* From() const;
    cValueBox* To() const;
    cValueBox* Dest() const;
    QComboBox* Op() const;

private:
    ctl::cRangeMove m_Move;
    cRowsPageBase* m_Page;
};

}  // namespace ui
