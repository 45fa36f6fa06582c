#pragma once
// The small dialog that asks for a number of records: a rows page of one
// number box.
#include <QDialog>

#include "controls/DialogRow.h"

namespace ui {

class cRowsPageBase;
class cValueBox;

class cCountDialog : public QDialog {
    Q_OBJECT
public:
    cCountDialog(QWidget* parent, const QString& caption, const ctl::cValueRange& valueRange, int count);
    int Count() const { return static_cast<int>(m_Count.value); }
    cValueBox* Box() const;

    // OK takes what the box shows.
    void accept() override;

private:
    ctl::cOneValue m_Count;
    cRowsPageBase* m_Page;
};

}  // namespace ui
