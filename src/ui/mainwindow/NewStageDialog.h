#pragma once
// "ステージの新規作成": the template, the palette choice and the palette file
// as rows; OK makes the stage and closes, unless the core keeps it open.
#include <QDialog>
#include <functional>

#include "app/NewStage.h"
#include "ui/controls/RowsPage.h"

namespace ui {

class cNewStageDialog : public QDialog {
    Q_OBJECT
public:
    // `keepWaiting` runs while a template loads.
    explicit cNewStageDialog(QWidget* parent = nullptr, std::function<bool()> keepWaiting = {});

    cRowsPage<cNewStageChoice>& Page() const { return *m_Page; }
    void accept() override;

private:
    std::function<bool()> m_KeepWaiting;
    cNewStageChoice m_Choice;
    cRowsPage<cNewStageChoice>* m_Page;
};

// Runs the dialog modally; true when a new stage was made.
bool ShowNewStageDialog(QWidget* owner, std::function<bool()> keepWaiting = {});

}  // namespace ui
