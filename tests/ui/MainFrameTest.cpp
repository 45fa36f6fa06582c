#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>

#include "CanvasInput.h"
#include "ShownFrame.h"
#include "StarterFolder.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/Project.h"
#include "platform/Shell.h"
#include "stage/StageLoad.h"
#include "text/Sjis.h"
#include "ui/app/MainFrame.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/database/DatabaseDialog.h"
#include "ui/mainwindow/NewStageDialog.h"
#include "ui/palette/PaletteGrid.h"
#include "ui/palette/PaletteWindow.h"
#include "ui/palette/PaletteWindows.h"

using platform::eAnswer;

// Counts the paint events of the palette windows while it lives.
class cPalettePaints : public QObject {
public:
    cPalettePaints() { qApp->installEventFilter(this); }
    ~cPalettePaints() override { qApp->removeEventFilter(this); }
    // What is pending is painted first and not counted.
    void Restart() {
        QCoreApplication::processEvents();
        m_Count = 0;
    }
    int Count() {
        QCoreApplication::processEvents();
        return m_Count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && qobject_cast<ui::cPaletteWindow*>(widget->window())) ++m_Count;
        return false;
    }

private:
    int m_Count = 0;
};

// The main window on the starter project, used as a person does: a new
// stage, entries taken from the palette windows, every tool on the canvas,
// undo, redo, Ctrl+S, and closing.
class MainFrameTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    std::unique_ptr<uitest::cStarterFolder> m_Folder;
    std::unique_ptr<ui::cMainFrame> m_Frame;

    QWidget* Viewport() const { return m_Frame->Canvas()->viewport(); }
    QAction* Action(const char* textStart) const {
        const QString start = QString::fromUtf8(textStart);
        for (QAction* action : m_Frame->findChildren<QAction*>()) {
            if (action->text().startsWith(start)) return action;
        }
        qFatal("no action %s", textStart);
    }
    void Mouse(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons held) {
        uitest::SendCellMouse(*m_Frame->Canvas(), type, cell, button, held);
    }
    // A drag with `button` from cell to cell through each cell between; `whileHeld` runs before the release.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              const std::function<void()>& whileHeld = {}) {
        Mouse(QEvent::MouseButtonPress, from, button, button);
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 1; i <= steps; ++i) Mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
        if (whileHeld) whileHeld();
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void TakeEntry(ePaletteKind palette, std::size_t entry) {
        ui::cPaletteGrid* grid = m_Frame->Palettes().Window(palette, kPaletteBlocks)->Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->EntryRect(entry).center());
    }
    // Blocks of `stage` from (0, 0), w × h cells: '.' empty, else the graphic's last digit.
    static std::string Blocks(cEdStage& stage, int w, int h) {
        std::string picture;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const cEdBlock& block = stage.BlockAt(x, y);
                picture += block.IsEmpty() ? '.' : static_cast<char>('0' + block.graphic % 10);
            }
            picture += '\n';
        }
        return picture;
    }
    void NewEmptyStage() {
        uitest::WhileOpen([&] { Action("ステージの新規作成")->trigger(); },
                          [](QWidget* shown) {
                              auto* dialog = qobject_cast<ui::cNewStageDialog*>(shown);
                              QVERIFY(dialog);
                              auto* line = qobject_cast<QLineEdit*>(dialog->Page().RowControl("template"));
                              line->selectAll();
                              QTest::keyClick(line, Qt::Key_Backspace);
                              qobject_cast<QComboBox*>(dialog->Page().RowControl("paletteChoice"))->setCurrentIndex(2);
                              dialog->accept();
                          });
        QVERIFY(g_Project.m_bStageOpen);
        // The offscreen platform does not give the activation back after a dialog.
        QApplication::setActiveWindow(m_Frame.get());
    }

private slots:
    void initTestCase() {
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->Open(m_Shell));
    }
    void cleanupTestCase() { m_Folder.reset(); }
    void init() {
        g_Project.m_Stage.Reset();
        g_Project.m_bStageOpen = false;
        g_Project.m_StagePath.clear();
        g_Project.m_Docs.Saved(kDocStage);
        g_Project.m_Docs.Saved(kDocCommonPalette);
        m_Shell.m_Shown.clear();
        m_Frame = uitest::ShowMainFrame();
    }
    void cleanup() { m_Frame.reset(); }

    void WithoutAStageOnlyTheProjectCommandsRun() {
        QCOMPARE(m_Frame->windowTitle(), QStringLiteral("Quorvan4"));
        for (const char* on : {"ステージの新規作成", "ステージを開く", "コモンパレットの上書き保存(&B)",
                               "ゲーム全体のテストプレイ", "ビットマップ変換ツール", "データベース"}) {
            QVERIFY2(Action(on)->isEnabled(), on);
        }
        for (const char* off :
             {"ステージを閉じる", "コモンパレットの上書き保存＆ステージの上書き保存", "元に戻す", "ブロック(&B)",
              "全てのブロックをクリア", "ステージの設定", "テストプレイ(&T)"}) {
            QVERIFY2(!Action(off)->isEnabled(), off);
        }
        uitest::WhileOpen([this] { Action("データベース")->trigger(); },
                          [](QWidget* shown) {
                              QVERIFY(qobject_cast<ui::cDatabaseDialog*>(shown));
                              qobject_cast<QDialog*>(shown)->reject();
                          });
    }

    void EveryToolReachesTheSavedFile() {
        NewEmptyStage();
        QCOMPARE(g_Project.m_Stage.m_Width, 20);
        QCOMPARE(m_Frame->windowTitle(), QStringLiteral("Quorvan4"));
        QVERIFY(Action("ステージを閉じる")->isEnabled());

        TakeEntry(kPaletteCommon, 3);
        Drag({1, 1}, {1, 1});  // pen click
        Drag({2, 2}, {5, 2});  // pen drag
        m_Frame->Palettes().SetTool(kToolLine);
        Drag({0, 3}, {3, 0});
        m_Frame->Palettes().SetTool(kToolRect);
        Drag({8, 0}, {7, 1});
        TakeEntry(kPaletteCommon, 4);
        m_Frame->Palettes().SetTool(kToolFill);
        Drag({9, 3}, {9, 3});
        // The line shuts the top-left corner off from the fill.
        const char* painted = "...3444334\n.334444334\n.333334444\n3444444444\n";
        QCOMPARE(QString::fromStdString(Blocks(g_Project.m_Stage, 10, 4)), QString::fromLatin1(painted));
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));

        // A region picked with the right button and cut with D.
        Drag({0, 0}, {2, 1}, Qt::RightButton, [&] { QTest::keyClick(Viewport(), Qt::Key_D); });
        const char* cut = "...3444334\n...4444334\n.333334444\n3444444444\n";
        QCOMPARE(QString::fromStdString(Blocks(g_Project.m_Stage, 10, 4)), QString::fromLatin1(cut));
        QVERIFY(Action("元に戻す")->isEnabled());
        QTest::keyClick(m_Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(Blocks(g_Project.m_Stage, 10, 4)), QString::fromLatin1(painted));
        QVERIFY(Action("やり直し")->isEnabled());
        QTest::keyClick(m_Frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(Blocks(g_Project.m_Stage, 10, 4)), QString::fromLatin1(cut));

        // The first save of a new stage asks for its name.
        m_Shell.m_FileAnswers.push_back(m_Folder->Path("data/stg4/drawn.stg4_576"));
        QTest::keyClick(m_Frame.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_Shell.m_FileDialogs.size(), std::size_t{1});
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));
        QVERIFY(m_Frame->windowTitle().endsWith(QStringLiteral("drawn.stg4_576")));
        cEdStage saved;
        QVERIFY(LoadStageFile(saved, g_Project.m_StagePath, false));
        QCOMPARE(Blocks(saved, 20, 15), Blocks(g_Project.m_Stage, 20, 15));
        QCOMPARE(QString::fromStdString(Blocks(saved, 10, 4)), QString::fromLatin1(cut));
    }

    // The starter project has no game program: each test-play key reaches the launch, which says so.
    void APressThatChangesNoCellRedrawsNoPaletteWindow() {
        NewEmptyStage();
        TakeEntry(kPaletteCommon, 3);
        Drag({1, 1}, {1, 1});
        const std::string drawn = Blocks(g_Project.m_Stage, 3, 3);
        cPalettePaints paints;
        paints.Restart();
        // Once more the same brush on the same cell, and a move with the button up.
        Drag({1, 1}, {1, 1});
        Mouse(QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(Blocks(g_Project.m_Stage, 3, 3), drawn);
        QCOMPARE(paints.Count(), 0);
        // A region picked as the brush takes the selection off the palette: the windows redraw.
        Drag({0, 0}, {1, 0}, Qt::RightButton);
        QVERIFY(paints.Count() > 0);
    }

    void TestPlayKeysReachTheLaunch() {
        NewEmptyStage();
        m_Shell.m_Shown.clear();
        const QKeyCombination keys[] = {Qt::Key_F5, Qt::CTRL | Qt::Key_T, Qt::Key_F7, Qt::CTRL | Qt::Key_G};
        for (const QKeyCombination key : keys) QTest::keyClick(m_Frame.get(), key.key(), key.keyboardModifiers());
        QCOMPARE(m_Shell.m_Shown.size(), std::size(keys));
        for (const platform::cShownMessage& shown : m_Shell.m_Shown) {
            QCOMPARE(QString::fromStdString(text::SjisToUtf8(shown.text)),
                     QStringLiteral("ゲームプログラムが見つかりません！"));
        }
        QVERIFY(!g_Project.m_bTestPlaying);
    }

    // Both documents modified: each is asked about; Cancel at the second keeps the window.
    void CloseAsksForEachDocument() {
        NewEmptyStage();
        m_Shell.m_FileAnswers.push_back(m_Folder->Path("data/stg4/kept.stg4_576"));
        // Exit? Yes; the stage? Yes, then the warning of a stage without a player; the common palette? Cancel.
        m_Shell.m_Answers = {eAnswer::kYes, eAnswer::kYes, eAnswer::kOk, eAnswer::kCancel};
        g_Project.m_Docs.Changed({kDocStage});
        g_Project.m_Docs.Changed({kDocCommonPalette});
        m_Shell.m_Shown.clear();
        QVERIFY(!m_Frame->close());
        QVERIFY(m_Frame->isVisible());
        QCOMPARE(m_Shell.m_Shown.size(), std::size_t{4});
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));
        QVERIFY(g_Project.m_Docs.Modified(kDocCommonPalette));
    }
};

QV_UI_TEST(MainFrameTest)
#include "MainFrameTest.moc"
