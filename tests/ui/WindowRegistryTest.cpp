/*
 * Checks how registered editor windows are held back while something else has the user's
 * attention, and that each returns to its own earlier state and not simply to enabled and visible.
 * A modal dialog hides and disables them, and a progress window disables them under a wait cursor
 * until the shell closes it. A last test checks which focus an accelerator needs.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "UiTest.h"
#include "text/Sjis.h"
#include "ui/framework/Accelerators.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/WindowRegistry.h"

namespace {

// Three registered editor windows: one as the user left it, one the user
// disabled, one the user closed.
struct cEditorWindows {
    cEditorWindows() {
        // All three are registered, but the closed one is never shown, so it stands for a window
        // that must not appear when the others are brought back.
        for (QWidget* window : {&open, &disabled, &closed}) ui::Registry().Add(window);
        open.show();
        disabled.show();
        disabled.setEnabled(false);
    }
    QWidget open, disabled, closed;
};

}  // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void ModalDialogHoldsTheOthersUntilEscape() {
        cEditorWindows windows;
        QWidget mainFrame;  // not registered: keeps painting and working
        mainFrame.show();
        QDialog dialog;
        // Each flag starts as the opposite of what is expected, so the test fails if the timer's
        // function never runs.
        bool openDuring = true, shownDuring = true, frameDuring = false;
        // RunModal() blocks, so the state during the dialog is sampled by a timer that fires in
        // its event loop; the Escape at the end lets the call return.
        QTimer::singleShot(0, &dialog, [&] {
            openDuring = windows.open.isEnabled();
            shownDuring = windows.open.isVisible();
            frameDuring = mainFrame.isEnabled();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(ui::RunModal(dialog, ui::kHideOthers | ui::kDisableOthers), int(QDialog::Rejected));
        QVERIFY(!openDuring);
        QVERIFY(!shownDuring);
        // The main frame was never registered, so the hold on the other windows passes it by.
        QVERIFY(frameDuring);
        QVERIFY(windows.open.isEnabled());
        QVERIFY(windows.open.isVisible());
        QVERIFY2(!windows.disabled.isEnabled(), "a window disabled before stays disabled");
        QVERIFY2(!windows.closed.isVisible(), "a window closed before stays closed");
    }

    void ProgressWindowDisablesTheOthersWithTheWaitCursor() {
        cEditorWindows windows;
        ui::cQtShell shell;
        shell.ShowProgress(text::Sjis("ステージを読み込んでいます..."), text::Sjis("ステージの読み込み"));
        QVERIFY(!windows.open.isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The shell creates the progress window itself, so it is looked up by type among the
        // top-level windows; null means that there is none.
        auto* progress = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<ui::cProgressWindow*>(top)) return window;
            return static_cast<ui::cProgressWindow*>(nullptr);
        }();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("ステージの読み込み"));
        QCOMPARE(progress->findChild<QLabel*>()->text(), QStringLiteral("ステージを読み込んでいます..."));
        // Escape would close an ordinary dialog, but the operation is still going on here.
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY2(progress->isVisible(), "only the operation ends the progress window");

        // Closing has to undo both effects, the disabled windows and the override cursor.
        shell.CloseProgress();
        QVERIFY(windows.open.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    void ControlAcceleratorWorksOnlyWithItsFocus() {
        QWidget window;
        auto* list = new QListWidget;
        auto* edit = new QLineEdit;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(edit);
        int renames = 0, refreshes = 0;
        // F2 belongs to the list and F5 to the whole window, so with the focus in the edit field
        // only F5 may act.
        ui::AddAccelerator(*list, QKeySequence(Qt::Key_F2), [&] { ++renames; });
        ui::AddAccelerator(window, QKeySequence(Qt::Key_F5), [&] { ++refreshes; });
        window.show();
        window.activateWindow();
        // Shortcuts are matched against the active window, so the keys have to wait until it is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F2);
        QTest::keyClick(edit, Qt::Key_F5);
        QCOMPARE(renames, 0);
        QCOMPARE(refreshes, 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(renames, 1);
    }
};
QV_UI_TEST(WindowRegistryTest)

#include "WindowRegistryTest.moc"
