/*
 * Builds one flow on a placed character through nested dialogs, saves the stage and loads the file
 * into a separate stage object for comparison. init() prepares a fresh project folder, a character
 * without flows and the main window, in that order. A right double click on the character's cell
 * opens its sheet; while that is open, BuildFlow() opens the key, condition and command dialogs
 * one after another, each with its answers queued beforehand. Entries that must be refused are
 * tried first and corrected in the same dialog.
 */
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "CanvasInput.h"
#include "ShownFrame.h"
#include "StarterFolder.h"
#include "TypeText.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/MainCommands.h"
#include "app/Project.h"
#include "code/CodeMessages.h"
#include "flow/CommandDialogRows.h"
#include "flow/CommandParamsSpeed.h"
#include "flow/FlowPageRows.h"
#include "flow/FlowRecords.h"
#include "ui/app/MainFrame.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RowListFrame.h"
#include "ui/flow/CommandDialog.h"
#include "ui/flow/CommandList.h"
#include "ui/flow/CondDialog.h"
#include "ui/flow/CondKindChooser.h"
#include "ui/flow/CondList.h"
#include "ui/flow/FlowPage.h"
#include "ui/controls/RowsPage.h"
#include "ui/flow/KeyCondDialog.h"
#include "ui/flow/KeyCondList.h"
#include "ui/controls/RowsPage.h"
#include "ui/objects/ObjectSheet.h"

// A character's behaviour built from nothing through the editor's windows,
// as a user does it: the character dialog from the canvas, its page "4",
// the condition and command dialogs with their refusals; then the stage
// saved and its file read back.
class FlowRoundTripTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    std::unique_ptr<uitest::cStarterFolder> m_Folder;
    // Declared after the folder and so destroyed before it; cleanup() keeps the same order, so the
    // window never outlives the project it shows.
    std::unique_ptr<ui::cMainFrame> m_Frame;

    static constexpr QPoint kCell{3, 2};
    // Looks the character up in the global stage at each call, so a check made after the sheet has
    // closed sees what its OK button wrote.
    static cEdChara& Placed() { return g_Project.m_Stage.CharaAt(kCell.x(), kCell.y()); }

    // Empty when nothing has been shown, so a comparison then fails instead of reading from an
    // empty list.
    std::string LastMessage() const { return m_Shell.m_Shown.empty() ? std::string() : m_Shell.m_Shown.back().text; }

    void RightDoubleClick(QPoint cell) {
        uitest::SendCellMouse(*m_Frame->Canvas(), QEvent::MouseButtonDblClick, cell, Qt::RightButton, Qt::RightButton);
    }

    static QWidget* Control(const ui::cCommandDialog* dialog, cmd::cFieldId field) {
        return dialog->Page()->RowControl(cmd::RowIdOf(field));
    }
    // activated() is emitted by hand because setCurrentIndex() does not send it.
    static void Choose(QWidget* control, int index) {
        auto* combo = qobject_cast<QComboBox*>(control);
        QVERIFY(combo);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Clears the box by select-all and Backspace before typing, so the result does not depend on
    // the value the dialog opened with.
    static void Type(QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        uitest::TypeText(box, text);
    }
    // Needs the exact text of the button. qFatal() ends the run when there is none, so callers can
    // use the result without a null check.
    static QPushButton* Button(QWidget* in, const QString& text) {
        for (auto* button : in->findChildren<QPushButton*>())
            if (button->text() == text) return button;
        qFatal("no button %s", qPrintable(text));
    }

    // The command list's "挿入": the chooser, the kind's button, then `fill`
    // on the kind's dialog.
    static void InsertCommand(ui::cFlowPage* page, const char* kind, std::function<void(ui::cCommandDialog*)> fill) {
        // Both answers must be queued before the click at the end, which returns only when the
        // second dialog has closed. The callbacks hold their own copies of `kind` and `fill`.
        uitest::AnswerModals({[kind](QWidget* chooser) { Button(chooser, QString::fromUtf8(kind))->click(); },
                              [fill](QWidget* shown) {
                                  auto* dialog = qobject_cast<ui::cCommandDialog*>(shown);
                                  QVERIFY(dialog);
                                  fill(dialog);
                              }});
        Button(page->Commands(), QStringLiteral("挿入"))->click();
    }

    // OK on a command dialog: true when it closed.
    static bool Ok(ui::cCommandDialog* dialog) {
        // A refused entry leaves the dialog open, so the caller can read the message, correct the
        // field and call this again.
        dialog->accept();
        return !dialog->isVisible();
    }

    // Builds the flow on the page "4" of the open character dialog.
    void BuildFlow(ui::cObjectSheetBase* sheet) {
        // Pages count from 0, so index 3 is the page labelled "4".
        sheet->SetCurrentPage(3);
        ui::cFlowPage* page = sheet->Flows();
        QVERIFY(page);
        Choose(page->HeadFields()->RowControl(kFlowTimingRow), kTimingDied);

        uitest::AnswerModals({[](QWidget* shown) {
            auto* dialog = qobject_cast<ui::cKeyCondDialog*>(shown);
            QVERIFY(dialog);
            Choose(dialog->KeyState(11), kKeyPressed);
            Choose(dialog->Mode(), kKeysAny);
            QTest::keyClick(dialog, Qt::Key_Return);
        }});
        page->KeyConds()->Frame()->InsertButton()->click();

        using F = cond::eCondField;
        // The first answer picks the kind in the chooser, the second fills in the dialog that
        // opens for it.
        uitest::AnswerModals(
            {[](QWidget* chooser) { qobject_cast<ui::cCondKindChooser*>(chooser)->KindButton(kCondStatus)->click(); },
             [](QWidget* shown) {
                 auto* dialog = qobject_cast<ui::cCondDialog*>(shown);
                 QVERIFY(dialog);
                 Choose(dialog->FieldControl(F::kStatus), kStatusHP);
                 Type(dialog->FieldControl(F::kValue), QStringLiteral("40"));
                 Choose(dialog->FieldControl(F::kOp), 2);
                 dialog->accept();
             }});
        page->Conds()->Frame()->InsertButton()->click();

        // Commands go in front of the selected row: the code first, then the
        // movement in front of it.
        InsertCommand(page, "コードの実行", [this](ui::cCommandDialog* dialog) {
            QWidget* text = Control(dialog, cmd::Cmd(cmd::kText));
            Type(text, QStringLiteral("hp=10"));
            // Without spaces the whole text is read as one unknown token, which is why the message
            // quotes "hp=10" in full. The spaced form below is accepted.
            QVERIFY(!Ok(dialog));
            QCOMPARE(LastMessage(), code::MsgUnknownToken("hp=10"));
            Type(text, QStringLiteral("hp = hp + 10"));
            QVERIFY(Ok(dialog));
        });
        page->Commands()->List()->Select(ctl::cListSelection::Line(0));
        InsertCommand(page, "直線移動", [this](ui::cCommandDialog* dialog) {
            using namespace cmd;
            Choose(Control(dialog, Move(kMoveSpeedType)), 2);  // speed and distance
            Type(Control(dialog, Move(kMoveDistance)), QStringLiteral("1"));
            // One above the limit for a distance of 1: 161 is refused and 160 accepted, so the two
            // tries hold the check to its exact boundary.
            Type(Control(dialog, Move(kMoveSpeed)), QStringLiteral("161"));
            QVERIFY(!Ok(dialog));
            QCOMPARE(LastMessage(), DistanceOverSpeedMessage());
            Type(Control(dialog, Move(kMoveSpeed)), QStringLiteral("160"));
            QVERIFY(Ok(dialog));
        });
    }

private slots:
    void init() {
        // Drops the messages and queued answers of an earlier test, so LastMessage() can only
        // return one from this test.
        m_Shell = {};
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->OpenWithStage(m_Shell));
        // Works on a copy, so the palette's own entry keeps its flows and settings.
        cEdChara placed = g_Project.m_Stage.m_Palette.m_Charas.at(1);
        // The copy inherits nothing and has no flows, so the flow page can be edited and what is
        // found there later was built by the test.
        placed.inheritSource = kInheritNone;
        placed.paletteIndex = 0;
        placed.m_Flows.clear();
        Placed() = placed;
        // The cell was written behind the editor's back; marking the stage as saved lets the
        // window start with an unmodified document.
        g_Project.m_Docs.Saved(kDocStage);
        m_Frame = uitest::ShowMainFrame();
    }
    void cleanup() {
        m_Frame.reset();
        m_Folder.reset();
    }

    void AFlowBuiltInTheWindowsIsSavedAndReadBack() {
        // The first callback opens the sheet and the second works on it while it is open. The
        // dialogs of BuildFlow() therefore run inside the sheet's own modal loop, and its OK
        // button is clicked only after they have all closed.
        uitest::WhileOpen([&] { RightDoubleClick(kCell); },
                          [&](QWidget* shown) {
                              auto* sheet = qobject_cast<ui::cObjectSheetBase*>(shown);
                              QVERIFY(sheet);
                              BuildFlow(sheet);
                              sheet->OkButton()->click();
                          });
        QApplication::setActiveWindow(m_Frame.get());
        // One flow and not two: the page starts an empty list with a default flow, and the steps
        // above filled in that one.
        QCOMPARE(Placed().m_Flows.size(), std::size_t{1});
        QVERIFY(SaveCommonAndStage(false));

        // A new stage object, so that the values checked below can only come from the file.
        cEdStage read;
        QVERIFY(read.LoadFile(g_Project.m_StagePath));
        const cEdChara& chara = read.CharaAt(kCell.x(), kCell.y());
        QCOMPARE(chara.m_Flows.size(), std::size_t{1});
        const cEdFlow& flow = chara.m_Flows[0];
        QCOMPARE(int(flow.m_Timing), int(kTimingDied));

        QCOMPARE(flow.m_KeyConds.size(), std::size_t{1});
        QCOMPARE(int(flow.m_KeyConds[0].m_Keys[11]), int(kKeyPressed));
        QCOMPARE(int(flow.m_KeyConds[0].m_KeyMode), int(kKeysAny));

        QCOMPARE(flow.m_Conds.size(), std::size_t{1});
        const cEdCond& cond = flow.m_Conds[0];
        QCOMPARE(int(cond.m_Kind), int(kCondStatus));
        QCOMPARE(int(cond.m_Status), int(kStatusHP));
        QCOMPARE(cond.m_Value, 40);
        QCOMPARE(int(cond.m_Op), 2);

        QCOMPARE(flow.m_Commands.size(), std::size_t{2});
        // The movement was inserted last but in front of the code, so it is command 0 and the code
        // is command 1.
        const cEdCommand& move = flow.m_Commands[0];
        QCOMPARE(move.Kind(), kCmdStraightMove);
        QCOMPARE(int(move.m_Move->m_SpeedType), 2);
        QCOMPARE(int(move.m_Move->m_Distance), 1);
        QCOMPARE(int(move.m_Move->m_Speed), 160);
        QCOMPARE(flow.m_Commands[1].Kind(), kCmdRunCode);
        QCOMPARE(flow.m_Commands[1].m_Text, std::string("hp = hp + 10"));

        // Everything else the dialogs left went through the file unchanged.
        QVERIFY(flow == Placed().m_Flows[0]);
    }
};
QV_UI_TEST(FlowRoundTripTest)

#include "FlowRoundTripTest.moc"
