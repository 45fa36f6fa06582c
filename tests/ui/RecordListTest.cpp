/*
 * Checks record lists bound to plain vectors by sending key, mouse and menu events and then
 * reading the vectors back. A vector is spelled as a string with one character per record, so a
 * result such as "0bde" shows both content and order. The leading 0 is the reserved record 0,
 * which has no line, so line n shows record n + 1. The clipboard is shared by the lists of one
 * record type, and a headless shell takes beeps and questions; both are reset before a test.
 */
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "UiTest.h"
#include "WhileOpen.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/RangeMoveDialog.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/ValueBox.h"

// Record lists over vectors, driven through their keys, their popup menu
// and their dialogs: the vectors change as the core's list rules say.
class RecordListTest : public QObject {
    Q_OBJECT

    struct cNote {
        // A default-built record reads as "+", which marks inserted and cleared records in the
        // expected strings.
        std::string m_Name = "+";
    };
    static std::vector<cNote> Notes(const std::string& names) {
        std::vector<cNote> v;
        for (char c : names) v.push_back({std::string(1, c)});
        return v;
    }
    static std::string Names(const std::vector<cNote>& v) {
        std::string s;
        for (const cNote& n : v) s += n.m_Name;
        return s;
    }
    static std::string NoteText(int, const cNote& n) { return n.m_Name; }

    // A database-like list: entry 0 reserved, several lines selectable, an
    // extra line to paste at the end, numbered lines.
    static constexpr ctl::cListShape kShape{1, 1, 9, true, true, true};

    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};

    struct cWindow {
        QWidget window;
        // The layout gives the list to the window, which deletes it. The bound vector must outlive
        // the window, hence the tests declare it first.
        ui::cRecordList* list = new ui::cRecordList;
        cWindow(std::vector<cNote>& v, ctl::eListMode mode, const ctl::cListShape& shape = kShape) {
            (new QVBoxLayout(&window))->addWidget(list);
            list->Bind(v, NoteText, shape, mode);
            window.show();
            QApplication::setActiveWindow(&window);
            list->setFocus();
        }
        // Takes a line number, not a record number: with record 0 reserved, Click(2) hits record
        // 3. Ctrl adds the line to the selection.
        void Click(int line, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                              list->visualItemRect(list->item(line)).center());
        }
        QStringList Lines() const {
            QStringList lines;
            for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
            return lines;
        }
    };

private slots:
    void init() {
        // Assigned in place, so the installed shell stays the same object while its beeps, answers
        // and shown messages start afresh.
        m_Shell = {};
        ctl::ListClipboard<cNote>().clear();
    }

    void CutAndPasteThroughTheKeys() {
        std::vector<cNote> v = Notes("0abcde");
        cWindow w(v, ctl::eListMode::kInsertDelete);
        QSignalSpy changed(w.list, &ui::cRecordList::recordsChanged);
        QCOMPARE(w.Lines().first(), QStringLiteral("1 a"));
        QCOMPARE(w.list->EditedRecord(), 1);

        w.Click(0);
        w.Click(2, Qt::ControlModifier);
        QTest::keyClick(w.list, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Names(v), "0bde");
        QCOMPARE(Names(ctl::ListClipboard<cNote>()), "ac");
        QCOMPARE(w.Lines(), (QStringList{"1 b", "2 d", "3 e", QString(64, '-')}));

        // Pasted in front of the clicked line, and selected.
        w.Click(2);
        QTest::keyClick(w.list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Names(v), "0bdace");
        // These are line numbers: the pasted a and c are records 3 and 4.
        QCOMPARE(w.list->Selection().selected, (std::vector<int>{2, 3}));
        // The extra line pastes at the end.
        w.Click(5);
        QTest::keyClick(w.list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Names(v), "0bdaceac");
        // One signal for the cut and one for each paste, though each of them moved two records.
        QCOMPARE(changed.count(), 3);

        // Every list of the same record class shares the clipboard.
        std::vector<cNote> other = Notes("0x");
        cWindow second(other, ctl::eListMode::kInsertDelete);
        second.Click(0);
        QTest::keyClick(second.list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Names(other), "0acx");
    }

    void ModesTakeTheirKeys() {
        struct cCase {
            ctl::eListMode mode;
            Qt::Key key;
            const char* after;  // "0abc" with line 1 ("b") selected
        };
        const cCase cases[] = {
            {ctl::eListMode::kInsertDelete, Qt::Key_I, "0a+bc"},  // Ctrl+I inserts
            {ctl::eListMode::kInsertDelete, Qt::Key_Delete, "0ac"},
            {ctl::eListMode::kAppendClear, Qt::Key_I, "0abc+"},  // Ctrl+I appends
            {ctl::eListMode::kAppendClear, Qt::Key_Delete, "0a+c"},
            {ctl::eListMode::kAppendClear, Qt::Key_C, "0abc"},  // copy leaves the vector
        };
        for (const cCase& c : cases) {
            std::vector<cNote> v = Notes("0abc");
            cWindow w(v, c.mode);
            w.Click(1);
            QTest::keyClick(w.list, c.key, c.key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
            QCOMPARE(Names(v), std::string(c.after));
        }
        // The copy in the last case left b here; the clipboard outlives the window it was filled
        // from.
        QCOMPARE(Names(ctl::ListClipboard<cNote>()), "b");

        // Refused: the last record of a list of at least one; a paste with an
        // empty clipboard elsewhere. A beep each, nothing changes.
        std::vector<cNote> one = Notes("0a");
        cWindow w(one, ctl::eListMode::kInsertDelete, {1, 1, 9, false, false, false});
        QSignalSpy changed(w.list, &ui::cRecordList::recordsChanged);
        QTest::keyClick(w.list, Qt::Key_Delete);
        ctl::ListClipboard<cNote>().clear();
        QTest::keyClick(w.list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Names(one), "0a");
        QCOMPARE(m_Shell.m_Beeps, 2);
        QCOMPARE(changed.count(), 0);
    }

    void AnOperationKeepsTheFirstLineShown() {
        std::vector<cNote> v = Notes("0" + std::string(200, 'a'));
        cWindow w(v, ctl::eListMode::kAppendClear, {1, 1, 999, false, false, false});
        w.window.resize(200, 200);
        QApplication::processEvents();
        w.list->scrollToItem(w.list->item(120), QAbstractItemView::PositionAtTop);
        const int top = w.list->verticalScrollBar()->value();
        QVERIFY(top > 0);
        w.Click(w.list->indexAt(QPoint(5, 5)).row() + 2);
        QTest::keyClick(w.list, Qt::Key_Delete);
        QApplication::processEvents();  // the list lays its lines out late
        QCOMPARE(Names(v)[123], '+');
        QCOMPARE(w.list->verticalScrollBar()->value(), top);
    }

    // The list does not watch the vector, so the owner must call Refill after resizing it. Record
    // 5 was chosen; with records 0 to 2 left the choice falls back to 2, the last one, and is
    // announced through recordChosen. With just the reserved record left there is nothing to edit
    // and the answer is -1.
    void RefillAfterTheOwnerShortenedTheVector() {
        std::vector<cNote> v = Notes("0abcde");
        cWindow w(v, ctl::eListMode::kInsertDelete, {1, 0, 9, false, false, false});
        QSignalSpy chosen(w.list, &ui::cRecordList::recordChosen);
        w.Click(4);
        v.resize(3);
        w.list->Refill();
        QCOMPARE(w.list->count(), 2);
        QCOMPARE(w.list->EditedRecord(), 2);
        QCOMPARE(chosen.last().first().toInt(), 2);
        v.resize(1);
        w.list->Refill();
        QCOMPARE(w.list->EditedRecord(), -1);
    }

    void PopupMenuOffersTheModesCommands() {
        const struct {
            ctl::eListMode mode;
            QStringList items;
        } cases[] = {
            {ctl::eListMode::kAppendClear, {"切り取り", "コピー", "貼り付け", "データのクリア"}},
            {ctl::eListMode::kInsertDelete, {"切り取り", "コピー", "貼り付け", "新規挿入", "削除"}},
        };
        for (const auto& c : cases) {
            std::vector<cNote> v = Notes("0abc");
            cWindow w(v, c.mode);
            w.Click(1);
            QStringList items;
            // Starts true so that the check below also fails when the paste command is not found
            // in the menu.
            bool pasteEnabled = true;
            uitest::WhileOpen(
                [&] {
                    const QPoint at = w.list->visualItemRect(w.list->item(1)).center();
                    // QTest's mouse clicks produce no context menu event, so one is built by hand,
                    // with the position in viewport and in screen coordinates.
                    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.list->viewport()->mapToGlobal(at));
                    QApplication::sendEvent(w.list->viewport(), &event);
                },
                [&](QWidget* popup) {
                    for (QAction* action : popup->actions()) {
                        items << action->text();
                        if (action == w.list->CommandAction(ctl::eListCommand::kPaste)) {
                            pasteEnabled = action->isEnabled();
                        }
                    }
                    // The menu's cut runs like the key.
                    w.list->CommandAction(ctl::eListCommand::kCut)->trigger();
                    // trigger() runs the command without closing the menu, so the popup must be
                    // closed for the opening call to return.
                    popup->close();
                });
            QCOMPARE(items, c.items);
            QVERIFY(!pasteEnabled);  // nothing copied yet
            // Cut removes b in both modes, even under kAppendClear, where the Delete key resets
            // the record to "+" instead.
            QCOMPARE(Names(v), "0ac");
            // The cut has just filled the clipboard; left there, it would enable paste in the next
            // case.
            ctl::ListClipboard<cNote>().clear();
        }
    }

    void CountDialogResizesAfterAsking() {
        std::vector<cNote> v = Notes("0abcde");
        cWindow w(v, ctl::eListMode::kInsertDelete);
        const auto askCount = [&](const char* typed) {
            bool changed = false;
            uitest::WhileOpen([&] { changed = w.list->AskCount(); },
                              [typed](QWidget* dialog) {
                                  auto* count = static_cast<ui::cCountDialog*>(dialog);
                                  QCOMPARE(count->windowTitle(), QStringLiteral("データ数"));
                                  QTest::keyClicks(count->Box(),
                                                   QString::fromLatin1(typed));  // replaces the selected count
                                  QTest::keyClick(count->Box(), Qt::Key_Return);
                              });
            return changed;
        };
        // Growing from 5 to 7 appends two default records and asks nothing: the one message
        // counted below comes from the shrink.
        QVERIFY(askCount("7"));
        QCOMPARE(Names(v), "0abcde++");
        // Shrinking from 7 to 3 drops records, so the shell is asked; with no answer queued the
        // headless shell does not say yes.
        QVERIFY(!askCount("3"));  // the question was declined
        QCOMPARE(Names(v), "0abcde++");
        QCOMPARE(m_Shell.m_Shown.size(), 1u);
        m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
        QVERIFY(askCount("3"));
        QCOMPARE(Names(v), "0abc");
        QCOMPARE(w.list->count(), 4);  // three and the extra line
    }

    void RangeDialogMovesARun() {
        std::vector<cNote> v = Notes("0123456789");
        cWindow w(v, ctl::eListMode::kInsertDelete, {1, 1, 999, false, false, false});
        w.Click(8);
        bool moved = false;
        uitest::WhileOpen(
            [&] { moved = w.list->AskRangeMove(999); },
            [](QWidget* shown) {
                auto* dialog = static_cast<ui::cRangeMoveDialog*>(shown);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("データの移動"));
                dialog->Op()->setCurrentIndex(2);
                // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so
                // the test emits it by hand.
                emit dialog->Op()->activated(2);
                QVERIFY(!dialog->Dest()->isEnabled());  // delete has no destination
                dialog->Op()->setCurrentIndex(0);
                emit dialog->Op()->activated(0);
                QVERIFY(dialog->Dest()->isEnabled());
                for (auto [box, value] : {std::pair{dialog->From(), "5"}, {dialog->To(), "6"}, {dialog->Dest(), "2"}}) {
                    box->selectAll();
                    QTest::keyClicks(box, QString::fromLatin1(value));
                }
                QTest::keyClick(dialog->Dest(), Qt::Key_Return);
            });
        QVERIFY(moved);
        // Records 5 and 6 go in front of record 2: 01, then 56, then 234 and 789.
        QCOMPARE(Names(v), "0156234789");
        QCOMPARE(w.list->item(1)->text(), QStringLiteral("5"));
    }
};
QV_UI_TEST(RecordListTest)

#include "RecordListTest.moc"
