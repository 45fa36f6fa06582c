/*
 * Edits one flow command on a working copy, through rows generated for its kind. The constructor
 * builds the rows, hangs pictures and buttons beside some of them, and adds notes and, for some
 * kinds, a further panel. Each change of a row then arrives in Edited, which refreshes the
 * pictures and the ratio from m_Working. OK passes through accept, which can refuse to close, and
 * EditCommand hands the copy back only when the dialog was accepted.
 */
#include "ui/flow/CommandDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Project.h"
#include "base/Messages.h"
#include "flow/CommandDefaults.h"
#include "flow/CommandDialogRows.h"
#include "flow/CommandFieldRules.h"
#include "flow/CommandPanels.h"
#include "flow/CommandParamsRules.h"
#include "flow/CommandParamsSpeed.h"
#include "media/SoundPreview.h"
#include "stage/CellPicture.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/PictureBox.h"
#include "ui/flow/CodePanel.h"
#include "ui/flow/FlowPage.h"
#include "ui/flow/VariableLists.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QLabel* NoteLabel(const std::string& sjis, QWidget* parent) {
    auto* label = new QLabel(FromSjis(sjis), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* BesideButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);  // Enter stays OK
    return button;
}

}  // namespace

cCommandDialog::cCommandDialog(QWidget* parent, const cEdCommand& command, const cCommandListContext& context,
                               bool bNew)
    : QDialog(parent), m_Working(command), m_Context(context) {
    // Comes before the title, rows and notes are made, since they all read m_Working. A new
    // command is taken as it was passed in.
    if (!bNew) cmd::PrepareForDialog(m_Working);
    setWindowTitle(FromSjis(CommandKindName(m_Working.Kind())));

    cmd::cCommandPage page = cmd::CommandPage(m_Working.Kind(), m_Context.m_bCommonPaletteEntry);
    // Only page.rows is moved from, so page.columns can still be read in the same call. The rows
    // edit m_Working in place.
    m_Page = new cRowsPage<cEdCommand>(std::move(page.rows), m_Working, this, page.columns);
    AddBesides();
    connect(m_Page, &cRowsPageBase::changed, this, &cCommandDialog::Edited);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_Page);
    column->addWidget(NotesPanel());
    switch (ExtraPanelOf(m_Working.Kind())) {
        case eCommandPanel::kCode:
            column->addWidget(new cCodePanel(this));
            break;
        case eCommandPanel::kVariableLists:
            column->addWidget(new cVariableLists(this));
            break;
        case eCommandPanel::kNone:
            break;
    }
    column->addStretch(1);
    column->addWidget(OkCancelButtons(this));
    // These two need what was made above: AddBesides fills m_Previews, and NotesPanel creates the
    // labels that ShowRatio shows or hides.
    ShowPreviews();
    ShowRatio();
}

// Chooses the extra of each row by its control or preview type. m_Previews and the play handler
// keep pointers or references to the layout's rows, so CommandLayout must return rows that live at
// least as long as the dialog.
void cCommandDialog::AddBesides() {
    for (const cmd::cFieldRow& row : cmd::CommandLayout(m_Working.Kind())) {
        const std::string id = cmd::RowIdOf(row.field);
        if (row.control == cmd::eControl::kGraphic) {
            auto* preview = new QWidget(m_Page);
            auto* line = new QHBoxLayout(preview);
            line->setContentsMargins(0, 0, 0, 0);
            auto* picture = new cPictureBox(preview);
            picture->setFixedSize(kCellDots, kCellDots);
            line->addWidget(picture);
            // The shot graphic chooser comes with the sword-type window, which shares it: until
            // then its button stays off whatever the row's enabling.
            QPushButton* list = BesideButton(QStringLiteral("一覧"), preview);
            list->setEnabled(false);
            line->addWidget(list);
            m_Page->AddBeside(id, preview);
            m_Previews.push_back({&row, picture});
        } else if (row.control == cmd::eControl::kFlowList) {
            m_Page->OnPress(id, [this] {
                // The flows window works directly on the flows of the working copy, past the rows,
                // which is why the page is loaded again afterwards. Cancelling this dialog still
                // drops those changes together with the copy.
                EditFlowsWindow(window(), m_Working.m_Flows,
                                ChangeFlowsContext(m_Working, m_Context.m_bCommonPaletteEntry));
                m_Page->Load();
            });
        } else if (cmd::FieldPreviewOf(row) == cmd::eFieldPreview::kPlayButton) {
            QPushButton* play = BesideButton(QStringLiteral("再生"), m_Page);
            m_Page->AddBeside(id, play);
            // The field and the loop setting are read at the press, so the button plays the music
            // chosen now and not the one the dialog opened with.
            connect(play, &QPushButton::clicked, this, [this, &row] {
                media::PreviewBgm(g_Project.m_Database.m_Bgms, cmd::GetField(m_Working, row.field),
                                  cmd::BgmPreviewLoops(m_Working));
            });
        }
    }
}

// Creates the ratio labels for every kind and leaves it to ShowRatio to hide them where they do
// not apply. The other notes are asked for once, so they do not follow later edits.
QWidget* cCommandDialog::NotesPanel() {
    auto* panel = new QWidget(this);
    auto* notes = new QVBoxLayout(panel);
    notes->setContentsMargins(0, 0, 0, 0);
    m_Ratio = new QLabel(panel);
    m_RatioNote = NoteLabel(cmd::DistanceOverSpeedNote(), panel);
    notes->addWidget(m_Ratio);
    notes->addWidget(m_RatioNote);
    for (const std::string& note : cmd::CommandNotes(m_Working)) notes->addWidget(NoteLabel(note, panel));
    return panel;
}

void cCommandDialog::Edited(const QString& rowId) {
    // Refreshed whichever row changed, because both the sheet of a graphic and the ratio are
    // worked out from the whole command, not from one field.
    ShowPreviews();
    ShowRatio();
    for (const cmd::cFieldRow& row : cmd::CommandLayout(m_Working.Kind())) {
        // Only the row just edited may sound; without comparing the ids, changing any other field
        // would play the command's sound too.
        if (cmd::FieldPreviewOf(row) == cmd::eFieldPreview::kPlayOnChoice &&
            rowId.toStdString() == cmd::RowIdOf(row.field))
            media::PreviewSound(g_Project.m_Database.m_Sounds, cmd::GetField(m_Working, row.field));
    }
}

void cCommandDialog::ShowPreviews() {
    for (const cPreview& preview : m_Previews) {
        // Each refresh starts from a new, fully transparent image, so nothing of the previous
        // graphic shows through where the new one is transparent.
        QImage image(kCellDots, kCellDots, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const cCellPicture picture =
            SheetGraphic(cmd::GraphicSheetOf(m_Working, *preview.row), cmd::GetField(m_Working, preview.row->field),
                         g_Project.m_Database.m_CharaBmps);
        PaintCellPicture(painter, g_PictureCache, picture, QPoint(0, 0));
        // Painting ends before the image is handed on, since copying a QImage with an active
        // painter forces a deep copy.
        painter.end();
        preview.picture->SetImage(image);
    }
}

void cCommandDialog::ShowRatio() {
    const bool bRatio = cmd::DistanceOverSpeedApplies(m_Working);
    m_Ratio->setVisible(bRatio);
    m_RatioNote->setVisible(bRatio);
    // The text is worked out only when the ratio applies; otherwise the hidden label just keeps
    // its old text.
    if (bRatio) m_Ratio->setText(FromSjis(cmd::DistanceOverSpeedRatioText(m_Working)));
}

// Overrides QDialog's slot so that every way of accepting passes the check. A refusal is shown
// under the name of the kind, and the dialog stays open with the edits kept.
void cCommandDialog::accept() {
    if (const std::optional<std::string> refusal = cmd::ConfirmCommand(m_Working)) {
        ShowMessage(AsWindowRef(this), *refusal, CommandKindName(m_Working.Kind()), platform::eButtons::kOk);
        return;
    }
    QDialog::accept();
}

bool EditCommand(QWidget* parent, cEdCommand& command, const cCommandListContext& context, bool bNew) {
    cCommandDialog dialog(parent, command, context, bNew);
    if (dialog.exec() != QDialog::Accepted) return false;
    command = dialog.Working();
    return true;
}

}  // namespace ui
