/*
 * Opens real Qt message boxes and file dialogs through the shell and answers them from inside,
 * since the calls block until their window closes. A script object is built before the blocking
 * call; its timer fires in the window's own event loop, finds the active modal window and runs the
 * next step on it. When the call returns, the test compares the result with what the steps did
 * and, where it matters, checks that the script ran to its end.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

#include "UiTest.h"
#include "app/StageCommands.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "text/Sjis.h"
#include "ui/platform/QtShell.h"

namespace {

using platform::eAnswer;
using platform::eButtons;

// Answers the modal windows the code under test opens, one step per window,
// each step waiting for the window of its type to be the active modal one.
// A step returns false when the window is not ready yet; it runs again.
class cModalScript : public QObject {
public:
    using Step = std::function<bool(QWidget&)>;
    // The timer starts at once, so the script must exist before the call that opens the first
    // window. The steps fix the order in which windows are expected.
    explicit cModalScript(std::vector<std::pair<const char*, Step>> steps) : m_Steps(std::move(steps)) {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, &cModalScript::Poll);
        m_Timer.start();
    }
    bool Done() const { return m_Next == m_Steps.size(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // Done() comes first because it keeps m_Next inside m_Steps for the lookup at the end of
        // the line. A window of another class is left alone and looked at again on the next tick.
        if (Done() || !modal || !modal->isVisible() || !modal->inherits(m_Steps[m_Next].first)) return;
        if (m_Steps[m_Next].second(*modal)) ++m_Next;
    }

    std::vector<std::pair<const char*, Step>> m_Steps;
    std::size_t m_Next = 0;
    QTimer m_Timer;
};

cModalScript::Step Press(const QString& text) {
    return [text](QWidget& modal) {
        // The cast relies on the step being listed under "QMessageBox", the class name Poll has
        // checked.
        for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons()) {
            if (button->text() == text) {
                button->click();
                return true;
            }
        }
        qWarning("no button %s", qPrintable(text));
        return false;
    };
}

// Types a name into the dialog's name field, as the user does, once its
// folder listing (which may reset that field when it arrives) is there.
// selectFile drops the files picked in the list, which would otherwise win
// over the typed name; it leaves a focused name field alone, hence setText.
cModalScript::Step Choose(const QString& name) {
    return [name](QWidget& modal) {
        auto& dialog = static_cast<QFileDialog&>(modal);
        const auto* model = dialog.findChild<QFileSystemModel*>();
        // No rows means the listing has not arrived yet, so a folder used with this step needs at
        // least one entry to show; the save test has a.stg there.
        if (!model || model->rowCount(model->index(dialog.directory().absolutePath())) == 0) return false;
        // This is the object name inside Qt's own dialog widget; a native system dialog has no
        // such child.
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field) return false;
        dialog.selectFile(name);
        field->setText(name);
        // QFileDialog makes done protected; through QDialog it is public, and being virtual it
        // still runs the file dialog's version.
        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        return true;
    };
}

}  // namespace

class QtShellTest : public QObject {
    Q_OBJECT
private slots:
    void MessageBoxAnswersMapToTheButtons() {
        struct cCase {
            eButtons buttons;
            const char* press;  // null: Escape
            eAnswer expected;
        } cases[] = {
            {eButtons::kOk, "OK", eAnswer::kOk},
            {eButtons::kOk, nullptr, eAnswer::kOk},
            {eButtons::kYesNo, "はい", eAnswer::kYes},
            {eButtons::kYesNo, "いいえ", eAnswer::kNo},
            {eButtons::kYesNo, nullptr, eAnswer::kNo},
            {eButtons::kYesNoCancel, "はい", eAnswer::kYes},
            {eButtons::kYesNoCancel, "いいえ", eAnswer::kNo},
            {eButtons::kYesNoCancel, "キャンセル", eAnswer::kCancel},
            {eButtons::kYesNoCancel, nullptr, eAnswer::kCancel},
        };
        ui::cQtShell shell;
        QWidget owner;
        owner.show();
        for (const cCase& c : cases) {
            // The step copies these out while the box is open. The comparisons wait until the call
            // returns, because a failing QCOMPARE does a bare return, which a step returning bool
            // cannot contain.
            QString title, text;
            QWidget* parent = nullptr;
            cModalScript script({{"QMessageBox", [&](QWidget& modal) {
                                      title = modal.windowTitle();
                                      text = static_cast<QMessageBox&>(modal).text();
                                      parent = modal.parentWidget();
                                      if (c.press) return Press(QString::fromUtf8(c.press))(modal);
                                      // Without a label Escape closes the box, and the table
                                      // expects kOk, kNo or kCancel from it, depending on the
                                      // buttons offered.
                                      QTest::keyClick(&modal, Qt::Key_Escape);
                                      return true;
                                  }}});
            const eAnswer answer =
                shell.ShowMessage(ui::AsWindowRef(&owner), text::Sjis("保存しますか？"), text::Sjis("確認"), c.buttons);
            QVERIFY(script.Done());
            QCOMPARE(int(answer), int(c.expected));
            QCOMPARE(title, QStringLiteral("確認"));
            QCOMPARE(text, QStringLiteral("保存しますか？"));
            QCOMPARE(parent, &owner);
        }
    }

    void SaveDialogAsksBeforeReplacingAFile() {
        QTemporaryDir folder;
        // An empty a.stg makes the typed name "a" collide once the extension is added, while "b"
        // becomes b.stg, which does not exist and brings up no question.
        QFile existing(folder.filePath(QStringLiteral("a.stg")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        platform::cFileDialog request;
        request.title = text::Sjis("ステージの保存");
        request.folder = folder.path().toStdString();
        request.filterText = "StageFile ( *.stg )";
        request.defaultExtension = "stg";
        ui::cQtShell shell;

        // Declining the replacement returns to the dialog; the name gets the extension.
        cModalScript declined({{"QFileDialog", Choose(QStringLiteral("a"))},
                               {"QMessageBox", Press(QStringLiteral("いいえ"))},
                               {"QFileDialog", Choose(QStringLiteral("b"))}});
        // value_or turns a cancelled dialog into readable text, so a failure prints it beside the
        // expected path.
        QCOMPARE(QString::fromStdString(shell.SaveFileDialog(request).value_or("(cancelled)")),
                 folder.filePath(QStringLiteral("b.stg")));
        QVERIFY(declined.Done());

        // The first script's timer still runs, but Done() holds for it and it leaves these windows
        // alone.
        cModalScript accepted(
            {{"QFileDialog", Choose(QStringLiteral("a"))}, {"QMessageBox", Press(QStringLiteral("はい"))}});
        QCOMPARE(QString::fromStdString(shell.SaveFileDialog(request).value_or("(cancelled)")),
                 folder.filePath(QStringLiteral("a.stg")));

        cModalScript cancelled({{"QFileDialog", [](QWidget& modal) {
                                     static_cast<QDialog&>(modal).reject();
                                     return true;
                                 }}});
        QCOMPARE(shell.SaveFileDialog(request), std::nullopt);
    }

    // "ステージを開く" through the editor's shell: Qt's own words in the dialog
    // are Japanese like the rest of the editor.
    void OpenDialogSpeaksJapanese() {
        QTemporaryDir folder;
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ui::cQtShell shell;
        // optional allows the installation to be ended by reset() below rather than at the end of
        // the function.
        std::optional<platform::cInstalled<platform::cShell>> installed(std::in_place, shell);
        QStringList words;
        cModalScript script(
            {{"QFileDialog", [&](QWidget& modal) {
                  auto* buttons = modal.findChild<QDialogButtonBox*>();
                  for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Open, QDialogButtonBox::Cancel})
                      words << buttons->button(b)->text();
                  for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                      words << modal.findChild<QLabel*>(QString::fromLatin1(label))->text();
                  static_cast<QDialog&>(modal).reject();
                  return true;
              }}});
        const int opened = OpenStage();
        // Undone before the first check, since a failing QVERIFY or QCOMPARE returns at once and
        // would leave the temporary folder as the current one.
        installed.reset();
        QDir::setCurrent(previousFolder);
        QVERIFY(script.Done());
        QCOMPARE(opened, 0);
        QCOMPARE(words,
                 (QStringList{QStringLiteral("開く(&O)"), QStringLiteral("キャンセル"), QStringLiteral("アドレス:"),
                              QStringLiteral("ファイル名(&N):"), QStringLiteral("ファイルの種類:")}));
    }
};
QV_UI_TEST(QtShellTest)

#include "QtShellTest.moc"
