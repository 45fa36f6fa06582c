/*
 * Drives the flow page and its dialogs with clicks, keys and combo choices, then checks both the
 * controls and the records behind them. Tests hand their own vectors to the widgets, which write
 * into them directly, so a result is read from the vector without a separate save. Modal dialogs
 * are answered by callbacks queued before the action that opens them. The shell that records
 * messages and beeps and the flow clipboards are shared by the tests, and init() clears them
 * before each one.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "StarterFolder.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "flow/CommandDefaults.h"
#include "flow/CondTables.h"
#include "flow/FlowEditRows.h"
#include "flow/FlowPageRows.h"
#include "flow/KeyCondEdit.h"
#include "flow/ListTextFlow.h"
#include "text/Sjis.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RowListFrame.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/VariableCombo.h"
#include "ui/flow/CommandList.h"
#include "ui/flow/CondDialog.h"
#include "ui/flow/CondKindChooser.h"
#include "ui/flow/CondList.h"
#include "ui/flow/FlowPage.h"
#include "ui/flow/KeyCondDialog.h"
#include "ui/flow/KeyCondList.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/SjisText.h"

// The flow editor driven as a user does, on the starter project: flows,
// conditions and key conditions built through the page, the chooser and the
// dialogs, and the vectors they leave.
class FlowEditorTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    // Opened once for the whole class; the tests edit local vectors and not the project's own
    // records.
    uitest::cStarterFolder m_Folder;

    // Sets the index and then emits activated() by hand: Qt sends that signal only for a user's
    // choice, so setCurrentIndex() alone would not reach code that listens for it.
    static void Choose(QWidget* combo, int index) {
        auto* box = qobject_cast<QComboBox*>(combo);
        QVERIFY(box);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Includes the extra line that the lists show after their records, so a list of n records
    // gives n + 1 texts.
    static QStringList Lines(const ui::cRecordList* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

    // A shown, active window around one flow page. The page edits the caller's vector in place, so
    // the vector must be declared before this object and outlive it. The layout hands the page to
    // `window`, which deletes it.
    struct cPageWindow {
        QWidget window;
        ui::cFlowPage* page = new ui::cFlowPage;
        explicit cPageWindow(std::vector<cEdFlow>& flows, const cFlowListContext& context = {}) {
            (new QVBoxLayout(&window))->addWidget(page);
            page->Bind(flows, context);
            window.resize(900, 640);
            window.show();
            // Key events and focus go to the active window, and the tests send both.
            QApplication::setActiveWindow(&window);
        }
        QWidget* Head(std::string_view row) const { return page->HeadFields()->RowControl(row); }
    };

private slots:
    void initTestCase() { QVERIFY(m_Folder.Open(m_Shell)); }
    // Clipboards are global: without this reset a copy made in one test could be pasted in the
    // next.
    void init() {
        m_Shell.m_Shown.clear();
        m_Shell.m_Beeps = 0;
        g_FlowClipboards = {};
    }

    void TimingNoteAndGroupFollowTheTiming() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        QCOMPARE(flows.size(), std::size_t{1});  // an empty list opens with one default flow
        constexpr std::string_view kTimingRow = kFlowTimingRow;
        struct cCase {
            int timing;
            bool bGroup;
        };
        // The timing that allows a group comes last, so group 2 is still set when the step after
        // the loop changes the timing and expects 0.
        for (cCase c : {cCase{kTimingDied, false}, cCase{kTimingBeforeStageStart, false}, cCase{kTimingAlways, true}}) {
            Choose(w.Head(kTimingRow), c.timing);
            QCOMPARE(int(flows[0].m_Timing), c.timing);
            QCOMPARE(w.page->TimingNote()->text(), ui::FromSjis(TimingNote(c.timing)));
            QCOMPARE(w.Head(kFlowGroupRow)->isEnabled(), c.bGroup);
            if (c.bGroup) {
                Choose(w.Head(kFlowGroupRow), 2);
                QCOMPARE(int(flows[0].m_Group), 2);
            }
        }
        // Another timing clears the group, on the page as in the flow.
        Choose(w.Head(kTimingRow), kTimingDied);
        QCOMPARE(int(flows[0].m_Group), 0);
        QCOMPARE(qobject_cast<QComboBox*>(w.Head(kFlowGroupRow))->currentIndex(), 0);
    }

    void KeyConditionThroughItsDialog() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        // Index of one key, used both for its control in the dialog and for its entry in m_Keys.
        constexpr int kZ = 11;
        // Queued before the click below, because the dialog is modal and the click does not return
        // until it has closed.
        uitest::AnswerModals({[](QWidget* shown) {
            auto* dialog = qobject_cast<ui::cKeyCondDialog*>(shown);
            QVERIFY(dialog);
            Choose(dialog->KeyState(kZ), kKeyPressed);
            // The longest time cannot go below the shortest.
            dialog->PressMin()->ShowValue(30);
            // One step up from 30 makes the shortest time 31; the other box must follow with both
            // its lower bound and its value.
            QTest::keyClick(dialog->PressMin(), Qt::Key_Up);
            QCOMPARE(dialog->PressMax()->Range().min, 31.0);
            QCOMPARE(dialog->PressMax()->Value(), 31.0);
            // Clicks 8 pixels from the left edge at half height, since the centre of a wide check
            // box can lie beyond its mark and text, where a click does nothing.
            QTest::mouseClick(dialog->AnyLength(), Qt::LeftButton, {}, QPoint(8, dialog->AnyLength()->height() / 2));
            QVERIFY(!dialog->PressMin()->isEnabled());
            QVERIFY(!dialog->PressMax()->isEnabled());
            Choose(dialog->Mode(), kKeysAny);
            QTest::keyClick(dialog, Qt::Key_Return);
        }});
        w.page->KeyConds()->Frame()->InsertButton()->click();

        QCOMPARE(flows[0].m_KeyConds.size(), std::size_t{1});
        const cEdKeyCond& k = flows[0].m_KeyConds[0];
        QCOMPARE(int(k.m_Keys[kZ]), int(kKeyPressed));
        QCOMPARE(int(k.m_AnyLength), 1);
        // Ticking the any-length box only disables the two time boxes; the 31 entered before is
        // still stored.
        QCOMPARE(int(k.m_PressMin), 31);
        QCOMPARE(int(k.m_KeyMode), int(kKeysAny));
        QCOMPARE(Lines(w.page->KeyConds()->List()).first(), ui::FromSjis(KeyCondRowText(k)));

        // Edit on a copy: cancelling leaves the row as it was.
        uitest::AnswerModals({[](QWidget* shown) {
            Choose(qobject_cast<ui::cKeyCondDialog*>(shown)->KeyState(kZ), kKeyIgnored);
            QTest::keyClick(shown, Qt::Key_Escape);
        }});
        // Emitting the frame's signal asks for an edit of row 0 without needing a double click at
        // the right spot.
        emit w.page->KeyConds()->Frame()->editRequested(0);
        QCOMPARE(int(flows[0].m_KeyConds[0].m_Keys[kZ]), int(kKeyPressed));
    }

    void StatusConditionThroughTheChooser() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        using F = cond::eCondField;
        // Two dialogs follow each other, so there are two answers in that order: the click on a
        // kind closes the chooser, and the condition's own dialog opens next.
        uitest::AnswerModals({
            [](QWidget* shown) {
                auto* chooser = qobject_cast<ui::cCondKindChooser*>(shown);
                QVERIFY(chooser);
                QVERIFY(chooser->KindButton(kCondDistance)->isEnabled());
                chooser->KindButton(kCondStatus)->click();
            },
            [](QWidget* shown) {
                auto* dialog = qobject_cast<ui::cCondDialog*>(shown);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), ui::FromSjis(CondKindTexts()[kCondStatus]));
                auto enabled = [dialog](F field) { return dialog->FieldControl(field)->isEnabled(); };
                // A new status condition starts with a status on its left side, so target and
                // status are open and the variable's scope is not.
                QVERIFY(enabled(F::kTarget) && enabled(F::kStatus) && !enabled(F::kVarScope));
                // HP has a percent form, the maximum HP none: the check is cleared with it.
                Choose(dialog->FieldControl(F::kStatus), kStatusHP);
                QVERIFY(enabled(F::kPercent));
                qobject_cast<QCheckBox*>(dialog->FieldControl(F::kPercent))->click();
                Choose(dialog->FieldControl(F::kStatus), kStatusMaxHP);
                QVERIFY(!enabled(F::kPercent));
                QVERIFY(!qobject_cast<QCheckBox*>(dialog->FieldControl(F::kPercent))->isChecked());
                Choose(dialog->FieldControl(F::kStatus), kStatusHP);
                // Ticked again so that the next change of status starts from a set percent check.
                qobject_cast<QCheckBox*>(dialog->FieldControl(F::kPercent))->click();
                // The constant takes the status's operand range.
                Choose(dialog->FieldControl(F::kStatus), kStatusZ);
                // The upper bound of 8 belongs to this status; it shows that the range is replaced
                // when the status changes, not only when the dialog opens.
                QCOMPARE(qobject_cast<ui::cValueBox*>(dialog->FieldControl(F::kValue))->Range().max, 8.0);
                Choose(dialog->FieldControl(F::kStatus), kStatusHP);
                // A click toggles, so this ends on a set check only if the status before had
                // cleared it. Had the check stayed on, the click would turn it off and m_Percent
                // would be 0 instead of the 1 expected below.
                qobject_cast<QCheckBox*>(dialog->FieldControl(F::kPercent))->click();
                // The right side: random bounds only for a random number.
                QVERIFY(enabled(F::kValue) && !enabled(F::kRandomMin));
                Choose(dialog->FieldControl(F::kRhsType), kRhsRandom);
                QVERIFY(!enabled(F::kValue) && enabled(F::kRandomMin) && enabled(F::kRandomMax));
                // Back to a constant, or the value box would stay disabled and could not take the
                // keys typed next.
                Choose(dialog->FieldControl(F::kRhsType), kRhsConstant);
                auto* value = qobject_cast<ui::cValueBox*>(dialog->FieldControl(F::kValue));
                value->setFocus();
                // Selects the old number so that the typed 50 replaces it instead of being added
                // to its digits.
                QTest::keyClick(value, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(value, QStringLiteral("50"));
                Choose(dialog->FieldControl(F::kOp), 2);
                qobject_cast<QDialog*>(shown)->accept();
            },
        });
        w.page->Conds()->Frame()->InsertButton()->click();

        QCOMPARE(flows[0].m_Conds.size(), std::size_t{1});
        const cEdCond& c = flows[0].m_Conds[0];
        QCOMPARE(int(c.m_Kind), int(kCondStatus));
        QCOMPARE(int(c.m_Status), int(kStatusHP));
        QCOMPARE(int(c.m_Percent), 1);
        QCOMPARE(int(c.m_Value), 50);
        QCOMPARE(int(c.m_Op), 2);
        QCOMPARE(Lines(w.page->Conds()->List()).first(), ui::FromSjis(CondRowText(c, kWordingChara)));

        // Switching the subject to a variable turns the target and status off.
        cEdCond edited = c;
        // This dialog is neither run nor accepted: its choices reach `edited` at once, which is
        // why the record can be read between the steps.
        ui::cCondDialog dialog(edited, eCondOwner::kFlow);
        Choose(dialog.FieldControl(F::kSubjectType), kSubjectVariable);
        QVERIFY(!dialog.FieldControl(F::kTarget)->isEnabled());
        QVERIFY(dialog.FieldControl(F::kVarScope)->isEnabled());
        QVERIFY(!dialog.FieldControl(F::kPercent)->isEnabled());
        // The copy came with m_Percent 1 from the condition above; choosing a variable has to
        // clear the value as well as disable its control.
        QCOMPARE(int(edited.m_Percent), 0);
        auto* variable = qobject_cast<ui::cVariableCombo*>(dialog.FieldControl(F::kNumber));
        QVERIFY(variable->isEnabled());
        QVERIFY(variable->Combo()->count() > 8);  // the common variables, not the eight character ones
        Choose(variable->Combo(), 6);
        // Variables are numbered from 1 and the combo's entries from 0, so entry 6 is variable 7.
        QCOMPARE(int(edited.m_Number), 7);
    }

    void DistanceConditionsStayOutOfABlock() {
        std::vector<cEdCond> flowConds = {cond::NewCond(kCondCommonVar), cond::NewCond(kCondDistance)};
        std::vector<cEdCond> blockConds = {cond::NewCond(kCondStageVar)};
        QWidget window;
        auto* flowList = new ui::cCondList;
        auto* blockList = new ui::cCondList;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(flowList);
        layout->addWidget(blockList);
        flowList->Bind(flowConds, eCondOwner::kFlow);
        blockList->Bind(blockConds, eCondOwner::kBlock);
        window.show();
        QApplication::setActiveWindow(&window);

        // Takes both conditions, of which only the second is a distance condition. One of them is
        // enough to refuse the whole paste, so the common variable does not go in either and the
        // block keeps its single condition.
        flowList->List()->Select({0, {0, 1}});
        QVERIFY(flowList->List()->Run(ctl::eListCommand::kCopy));
        // Watches from before the first paste, so it can show that a refusal reports no change
        // and, further down, that the accepted paste does.
        QSignalSpy changed(blockList, &ui::cCondList::changed);
        blockList->List()->setFocus();
        QTest::keyClick(blockList->List(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(blockConds.size(), std::size_t{1});
        QCOMPARE(m_Shell.m_Shown.size(), std::size_t{1});
        QCOMPARE(m_Shell.m_Shown[0].text, text::Sjis("「距離条件」の貼り付けはできません！"));
        // The refusal is told by the message alone, without a beep on top.
        QCOMPARE(m_Shell.m_Beeps, 0);
        QVERIFY(changed.isEmpty());

        // Without the distance condition the paste goes in, before the caret.
        flowList->List()->Select(ctl::cListSelection::Line(0));
        QVERIFY(flowList->List()->Run(ctl::eListCommand::kCopy));
        QTest::keyClick(blockList->List(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(blockConds.size(), std::size_t{2});
        // The pasted condition takes index 0 and the block's own stage variable condition moves to
        // index 1.
        QCOMPARE(int(blockConds[0].m_Kind), int(kCondCommonVar));
        QVERIFY(!changed.isEmpty());

        // Nor does the chooser offer one.
        ui::cCondKindChooser chooser(eCondOwner::kBlock);
        QVERIFY(!chooser.KindButton(kCondDistance)->isEnabled());
        // Another kind is still on offer, so the distance button is disabled for itself and not
        // along with the whole chooser.
        QVERIFY(chooser.KindButton(kCondSituation)->isEnabled());
    }

    void FlowListNeverEmptyAndInheritedDisablesAll() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        ui::cRecordList* list = w.page->Flows()->List();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        // Deleting the only flow is refused with one beep, which keeps the rule that the page
        // always has a flow to show.
        QCOMPARE(flows.size(), std::size_t{1});
        QCOMPARE(m_Shell.m_Beeps, 1);

        // Insert, copy and paste: the page follows the caret's flow.
        w.page->Flows()->InsertButton()->click();
        QCOMPARE(flows.size(), std::size_t{2});
        // The inserted flow stands at row 0 with the caret on it, so the head fields now edit
        // flows[0] and the old flow has moved to row 1.
        Choose(w.Head(kFlowIdRow), 2);
        QCOMPARE(int(flows[0].m_ID), 2);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        list->Select(ctl::cListSelection::Line(2));  // the extra line: paste at the end
        // No flow belongs to the extra line, so the part of the page that holds the commands is
        // disabled while the caret is there.
        QVERIFY(!w.page->Commands()->parentWidget()->isEnabled());
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(flows.size(), std::size_t{3});
        QCOMPARE(int(flows[2].m_ID), 2);
        // After the paste the caret is on the new last flow: the page works on flows[2], whose id
        // 2 came from the copied flow.
        QCOMPARE(int(w.page->Working().m_ID), 2);
        // The row text gives the row's number, its count of commands after the × and, as the B,
        // the id 2 chosen above.
        QCOMPARE(Lines(list).first(), QStringLiteral("1 ×0 - B"));

        w.page->SetInherited(true);
        for (QWidget* control : w.page->findChildren<QWidget*>()) {
            // Widgets that take no focus, such as labels and plain containers, are passed over;
            // only what a user could operate has to be disabled.
            if (control->focusPolicy() != Qt::NoFocus) QVERIFY(!control->isEnabled());
        }
        w.page->SetInherited(false);
        QVERIFY(w.Head(kFlowIdRow)->isEnabled());
    }

    void PastedCommandsReachTheFlowAndItsRow() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        // Filled directly instead of through a copy, so the test depends on the paste alone.
        g_FlowClipboards.m_Commands = {cmd::NewCommand(kHostFlow, kCmdWait), cmd::NewCommand(kHostFlow, kCmdJump)};
        ui::cRecordList* commands = w.page->Commands()->List();
        commands->setFocus();
        commands->Select(ctl::cListSelection::Line(0));  // the extra line of the empty list
        QTest::keyClick(commands, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(flows[0].m_Commands.size(), std::size_t{2});
        QCOMPARE(Lines(w.page->Flows()->List()).first(), QStringLiteral("1 ×2 - -"));

        // Another flow shows its own (empty) commands; back on the first, its two again.
        w.page->Flows()->InsertButton()->click();
        QCOMPARE(commands->count(), 1);  // the extra line alone
        w.page->Flows()->List()->Select(ctl::cListSelection::Line(1));
        // Two commands and the extra line.
        QCOMPARE(commands->count(), 3);
    }

    void EditOnTheExtraLineOnlyBeeps() {
        std::vector<cEdFlow> flows;
        cPageWindow w(flows);
        const std::vector<ui::cRowEditList*> lists = {w.page->Conds(), w.page->KeyConds(), w.page->Commands()};
        for (ui::cRowEditList* rows : lists) {
            ui::cRecordList* list = rows->List();
            list->Select(ctl::cListSelection::Line(0));  // the extra line of the empty list
            // Reset for each list, so that the single beep counted below comes from this list's
            // button and not from an earlier one.
            m_Shell.m_Beeps = 0;
            rows->Frame()->EditButton()->click();
            QCOMPARE(m_Shell.m_Beeps, 1);
            QVERIFY(!QApplication::activeModalWidget());
            // Still the extra line alone: the refused edit has not added a record.
            QCOMPARE(list->count(), 1);
        }
    }

    void FlowDataWindowForcesTheIdAndWritesOnOk() {
        cEdFlow flow;
        flow.m_ID = 1;
        flow.m_Commands.resize(1);
        std::vector<cEdFlow> flows = {flow};
        cFlowListContext context;
        // Differs from the flow's own id 1, so the stored id tells whether the window has written
        // its result.
        context.m_ForcedId = 3;
        // The cancelled run comes first and must leave one flow with id 1, which is the state the
        // OK run starts from.
        for (bool bOk : {false, true}) {
            uitest::AnswerModals({[bOk](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), ui::FromSjis(text::Sjis("フローデータ")));
                auto* page = shown->findChild<ui::cFlowPage*>();
                // A forced id leaves the user nothing to choose, so its row is disabled.
                QVERIFY(!page->HeadFields()->RowControl(kFlowIdRow)->isEnabled());
                page->Flows()->InsertButton()->click();
                QTest::keyClick(shown, bOk ? Qt::Key_Return : Qt::Key_Escape);
            }});
            QCOMPARE(ui::EditFlowsWindow(nullptr, flows, context), bOk);
            QCOMPARE(flows.size(), bOk ? std::size_t{2} : std::size_t{1});
            // OK gives the forced id to the flow that was there before as well; the check after
            // the loop looks at the second flow.
            QCOMPARE(int(flows[0].m_ID), bOk ? 3 : 1);
        }
        QCOMPARE(int(flows[1].m_ID), 3);
    }
};

QV_UI_TEST(FlowEditorTest)
#include "FlowEditorTest.moc"
