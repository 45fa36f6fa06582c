#pragma once
// The common and stage variables beside a statement or a message that names
// them ("C1", "#S3."): for reference, and for renaming through their "_".
#include <QWidget>

namespace ui {

class cVariableLists : public QWidget {
    Q_OBJECT
public:
    explicit cVariableLists(QWidget* parent = nullptr);
};

}  // namespace ui
