/*
 * Turns the core's dialog requests into Qt dialogs that block until answered. Titles and messages
 * come in as Shift-JIS and are decoded here, while paths travel as UTF-8. File choices share one
 * route: Prepare fills the dialog, the method sets its mode, Chosen runs it and First cuts the
 * result to one path; an empty result means the user cancelled. The shell only points to the main
 * frame, but it deletes the progress window itself.
 */
#include "ui/platform/QtShell.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "ui/platform/ProgressWindow.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

using platform::eAnswer;
using platform::eButtons;

struct cButtonLook {
    eAnswer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The order matters to AskUser: the first button becomes the default and the last one stands for
// Escape.
std::vector<cButtonLook> ButtonsOf(eButtons buttons) {
    switch (buttons) {
        case eButtons::kYesNo:
            return {{eAnswer::kYes, "はい", QMessageBox::YesRole}, {eAnswer::kNo, "いいえ", QMessageBox::NoRole}};
        case eButtons::kYesNoCancel:
            return {{eAnswer::kYes, "はい", QMessageBox::YesRole},
                    {eAnswer::kNo, "いいえ", QMessageBox::NoRole},
                    {eAnswer::kCancel, "キャンセル", QMessageBox::RejectRole}};
        case eButtons::kOk:
            break;
    }
    // Also the fallback for a value outside the enum, so the list is never empty and AskUser can
    // take its front and back.
    return {{eAnswer::kOk, "OK", QMessageBox::AcceptRole}};
}

// Qt reads the patterns between the parentheses; a filter text without them
// gets its pattern appended.
QString QtFilter(const platform::cFileDialog& request) {
    const QString text = FromSjis(request.filterText);
    if (text.contains(QLatin1Char('('))) return text;
    const QString pattern = QString::fromStdString(request.filterPattern);
    // Without a text the bare pattern serves as the filter; it may be empty too.
    if (text.isEmpty()) return pattern;
    // For example, "Stage" with the pattern "*.dat" becomes "Stage (*.dat)".
    return pattern.isEmpty() ? text : text + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

// The dialog every file choice starts from; paths are UTF-8 both ways.
void Prepare(QFileDialog& dialog, const platform::cFileDialog& request) {
    dialog.setWindowTitle(FromSjis(request.title));
    dialog.setDirectory(QString::fromStdString(request.folder));
    dialog.setNameFilter(QtFilter(request));
    if (!request.suggestedName.empty()) dialog.selectFile(QString::fromStdString(request.suggestedName));
}

std::vector<std::string> Chosen(QFileDialog& dialog) {
    std::vector<std::string> chosen;
    if (dialog.exec() != QDialog::Accepted) return chosen;
    for (const QString& file : dialog.selectedFiles()) chosen.push_back(file.toStdString());
    return chosen;
}

std::optional<std::string> First(const std::vector<std::string>& chosen) {
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
}

}  // namespace

eAnswer AskUser(QWidget* owner, const QString& text, const QString& caption, eButtons buttons) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(buttons == eButtons::kOk ? QMessageBox::Information : QMessageBox::Question);
    const std::vector<cButtonLook> looks = ButtonsOf(buttons);
    std::vector<QPushButton*> added;
    // Added in step with looks, so the same index means the same button in both lists.
    for (const cButtonLook& look : looks) added.push_back(box.addButton(Text(look.text), look.role));
    box.setDefaultButton(added.front());
    // Escape (or closing the box) gives the most cautious answer: the last button.
    box.setEscapeButton(added.back());
    box.exec();
    // The number exec returns does not identify buttons added by text and role, so the clicked
    // button is compared by pointer.
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return looks[i].answer;
    // Reached when no button matches, for instance when the box is ended by code; it counts as the
    // last, cautious answer.
    return looks.back().answer;
}

cQtShell::cQtShell() = default;
// Deleting a progress window that is still open also gives back the cursor and the windows it
// disabled.
cQtShell::~cQtShell() { CloseProgress(); }

eAnswer cQtShell::ShowMessage(platform::WindowRef owner, const std::string& text, const std::string& caption,
                              eButtons buttons) {
    return AskUser(FromWindowRef(owner), FromSjis(text), FromSjis(caption), buttons);
}

platform::WindowRef cQtShell::ActiveWindow() { return AsWindowRef(QApplication::activeWindow()); }

// Does nothing without a main frame. The frame is also the context object of the queued call, so
// Qt drops the call if the frame is destroyed first.
void cQtShell::PostCloseMainFrame() {
    // Queued: the caller is often deep inside a handler of that very frame.
    if (QWidget* frame = m_MainFrame)
        QMetaObject::invokeMethod(
            frame, [frame] { frame->close(); }, Qt::QueuedConnection);
}

std::optional<std::string> cQtShell::OpenFileDialog(const platform::cFileDialog& request) {
    QFileDialog dialog(FromWindowRef(request.owner));
    Prepare(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return First(Chosen(dialog));
}

std::vector<std::string> cQtShell::OpenFilesDialog(const platform::cFileDialog& request) {
    QFileDialog dialog(FromWindowRef(request.owner));
    Prepare(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return Chosen(dialog);
}

std::optional<std::string> cQtShell::SaveFileDialog(const platform::cFileDialog& request) {
    QWidget* owner = FromWindowRef(request.owner);
    QFileDialog dialog(owner);
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds this to a name typed without a suffix, so the existence test below sees the
    // final name.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Our own question, so that it is asked in Japanese; No returns to the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Runs the same dialog again until the user cancels, picks a name not yet in use, or agrees to
    // overwrite.
    for (;;) {
        std::optional<std::string> chosen = First(Chosen(dialog));
        if (!chosen) return std::nullopt;
        const QFileInfo file(QString::fromStdString(*chosen));
        if (!file.exists()) return chosen;
        const QString question = QStringLiteral("%1 は既に存在します。\n上書きしますか？").arg(file.fileName());
        // The dialog is the owner, so the question belongs to the file choice and not to the
        // window behind it.
        if (AskUser(&dialog, question, dialog.windowTitle(), eButtons::kYesNo) == eAnswer::kYes) return chosen;
    }
}

std::optional<std::string> cQtShell::FolderDialog(const platform::cFileDialog& request) {
    QFileDialog dialog(FromWindowRef(request.owner));
    dialog.setWindowTitle(FromSjis(request.title));
    dialog.setDirectory(QString::fromStdString(request.folder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return First(Chosen(dialog));
}

void cQtShell::ShowProgress(const std::string& text, const std::string& caption) {
    // The old window goes before the owner is looked up, so it cannot become the owner of its
    // successor. It also releases its hold on the other windows before the new one takes its own.
    CloseProgress();
    QWidget* owner = QApplication::activeWindow();
    if (!owner) owner = m_MainFrame;
    m_Progress = new cProgressWindow(FromSjis(text), FromSjis(caption), owner);
}

// Deletion clears the QPointer, so a second call, or one with nothing open, has no effect.
void cQtShell::CloseProgress() { delete m_Progress.data(); }

void cQtShell::Beep() { QApplication::beep(); }

std::uint64_t cQtShell::TickMs() {
    using namespace std::chrono;
    // The steady clock has no fixed relation to the time of day; only differences between two
    // readings mean anything.
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint64_t cQtShell::FreePhysicalMemory() { return platform::SystemFreeMemory(); }

}  // namespace ui
