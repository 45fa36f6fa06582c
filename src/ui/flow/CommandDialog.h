#pragma once
// The parameter dialog of every command kind, a rows page over a working
// copy of the command (the core's rows of its kind), with what the page
// shows beside some rows: a graphic's preview, "再生" beside a BGM, a sound
// played when chosen; then the kind's notes, the distance-over-speed lines,
// and for some kinds a panel of their own. OK runs the core's confirmation:
// a refusal shows its message and keeps the dialog open; an acceptance
// writes the working copy back.
#include <QDialog>
#include <vector>

#include "flow/CommandParamsLayout.h"
#include "flow/CommandRecord.h"
#include "flow/FlowEdit.h"
#include "media/PreviewScope.h"

class QLabel;

namespace ui {

class cPictureBox;
class cRowsPageBase;

class cCommandDialog : public QDialog {
    Q_OBJECT
public:
    // `command` as the chooser made it (bNew) or a copy of a list's row.
    cCommandDialog(QWidget* parent, const cEdCommand& command, const cCommandListContext& context, bool bNew);

    const cEdCommand& Working() const { return m_Working; }
    // The page of the rows, named by cmd::RowIdOf (for tests).
    cRowsPageBase* Page() const { return m_Page; }

    void accept() override;

private:
    struct cPreview {
        const cmd::cFieldRow* row;
        cPictureBox* picture;
    };
    void AddBesides();
    QWidget* NotesPanel();
    void Edited(const QString& rowId);
    void ShowPreviews();
    void ShowRatio();

    cEdCommand m_Working;
    cCommandListContext m_Context;
    cRowsPageBase* m_Page = nullptr;
    std::vector<cPreview> m_Previews;
    QLabel* m_Ratio = nullptr;
    QLabel* m_RatioNote = nullptr;
    media::cPreviewScope m_Sounds;  // what "再生" or a chosen sound started stops with the dialog
};

// Opens the dialog on `command`; true when OK wrote the working copy back.
bool EditCommand(QWidget* parent, cEdCommand& command, const cCommandListContext& context, bool bNew);

}  // namespace ui
