#pragma once
// Beside the statement of "コードの実行": the summary of the language, the
// warning about values leaving the 32-bit range, and the common and stage
// variables the statement may name.
#include <QWidget>

namespace ui {

class cCodePanel : public QWidget {
    Q_OBJECT
public:
    explicit cCodePanel(QWidget* parent = nullptr);
};

}  // namespace ui
