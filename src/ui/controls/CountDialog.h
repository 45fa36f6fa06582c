#pragma once
// The small dialog that asks for a number of records.
#include <QDialog>

#include "controls/ValueEdit.h"

namespace ui {

class cValueBox;

class cCountDialog : public QDialog {
    Q_OBJECT
public:
    cCountDialog(QWidget* parent, const QString& caption, const ctl::cValueRange& valueRange, int count);
    int Count() const;
    cValueBox* Box() const { return m_Box; }

private:
    cValueBox* m_Box;
};

}  // namespace ui
