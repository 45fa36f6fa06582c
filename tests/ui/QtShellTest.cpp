#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

#include "UiTest.h"
#include "text/Sjis.h"
#include "ui/platform/QtShell.h"

namespace {

using platform::eAnswer;
using platform::eButtons;

// Answers the modal windows the code under test opens, one step per window,
// each step waiting for the window of its type to be the active modal one.
class cModalScript : public QObject {
public:
    using Step = std::function<void(QWidget&)>;
    explicit cModalScript(std::vector<std::pair<const char*, Step>> steps) : m_Steps(std::move(steps)) {
        m_Timer.setInterval(10);
        connect(&m_Timer, &QTimer::timeout, this, &cModalScript::Poll);
        m_Timer.start();
    }
    bool Done() const { return m_Next == m_Steps.size(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (Done() || !modal || !modal->isVisible() || !modal->inherits(m_Steps[m_Next].first)) return;
        m_Steps[m_Next++].second(*modal);
    }

    std::vector<std::pair<const char*, Step>> m_Steps;
    std::size_t m_Next = 0;
    QTimer m_Timer;
};

void Press(QWidget& modal, const QString& text) {
    for (QAbstractButton* button : static_cast<QMessageBox&>(modal).buttons())
        if (button->text() == text) return button->click();
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

cModalScript::Step Choose(const QString& name) {
    return [name](QWidget& modal) {
        auto& dialog = static_cast<QFileDialog&>(modal);
        dialog.selectFile(name);
        static_cast<QDialog&>(dialog).accept();  // QFileDialog hides it; it still runs its own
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
            QString title, text;
            QWidget* parent = nullptr;
            cModalScript script({{"QMessageBox", [&](QWidget& modal) {
                                      title = modal.windowTitle();
                                      text = static_cast<QMessageBox&>(modal).text();
                                      parent = modal.parentWidget();
                                      if (c.press)
                                          Press(modal, QString::fromUtf8(c.press));
                                      else
                                          QTest::keyClick(&modal, Qt::Key_Escape);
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
                               {"QMessageBox", [](QWidget& modal) { Press(modal, QStringLiteral("いいえ")); }},
                               {"QFileDialog", Choose(QStringLiteral("b"))}});
        QCOMPARE(shell.SaveFileDialog(request), folder.filePath(QStringLiteral("b.stg")).toStdString());
        QVERIFY(declined.Done());

        cModalScript accepted({{"QFileDialog", Choose(QStringLiteral("a.stg"))},
                               {"QMessageBox", [](QWidget& modal) { Press(modal, QStringLiteral("はい")); }}});
        QCOMPARE(shell.SaveFileDialog(request), folder.filePath(QStringLiteral("a.stg")).toStdString());

        cModalScript cancelled({{"QFileDialog", [](QWidget& modal) { static_cast<QDialog&>(modal).reject(); }}});
        QCOMPARE(shell.SaveFileDialog(request), std::nullopt);
    }
};
QV_UI_TEST(QtShellTest)

#include "QtShellTest.moc"
