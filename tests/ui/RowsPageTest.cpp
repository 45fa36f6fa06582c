/*
 * Exercises pages generated from a table of rows, where a value row ties a control to one member
 * of a working copy. Keys and clicks go to the control, the page stores the value in the working
 * copy at once, and the tests compare both sides. Row rules grey out controls that do not apply,
 * and a headless shell answers the file dialog. Loading runs the other way, from the working copy
 * to the controls, and has to be asked for after the copy is changed from outside.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "UiTest.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "stage/BackgroundRows.h"
#include "text/Sjis.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/RowsPage.h"

// A page built from rows over a working copy: the background rows of a
// stage, driven through the keyboard and the mouse.
class RowsPageTest : public QObject {
    Q_OBJECT

    // Rows of the background page, by their place.
    enum : std::size_t { kShown, kImage, kUseColour, kColour, kInFront, kSpeedX, kAutoX, kSpeedY, kAutoY, kNote };

    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};

    // A rows page whose rows the tests also reach by their place in the table.
    template <class R>
    class cPlacedRows : public ui::cRowsPage<R> {
    public:
        // The base finds widgets by a row's id. Keeping a copy of the table lets the tests name a
        // row by its place, which at() checks against the table's size.
        cPlacedRows(const std::vector<ctl::cDialogRow<R>>& rows, R& working)
            : ui::cRowsPage<R>(rows, working), m_Rows(rows) {}
        QWidget* RowLabel(std::size_t row) const { return ui::cRowsPage<R>::RowLabel(m_Rows.at(row).id); }
        QWidget* RowControl(std::size_t row) const { return ui::cRowsPage<R>::RowControl(m_Rows.at(row).id); }
        QPushButton* RowBrowse(std::size_t row) const { return ui::cRowsPage<R>::RowBrowse(m_Rows.at(row).id); }

    private:
        std::vector<ctl::cDialogRow<R>> m_Rows;
    };

    struct cPage {
        // Must come before page, which keeps writing into it; the members are built in this order.
        cEdBackground working;
        cPlacedRows<cEdBackground> page;
        explicit cPage(const cEdBackground& b) : working(b), page(BackgroundRows(), working) {
            page.show();
            QApplication::setActiveWindow(&page);
        }
        template <class W>
        W* Control(std::size_t row) const {
            // The row's control may be the wanted widget or a wrapper around it, so the children
            // are searched when the cast fails. The result is null when neither matches.
            W* w = qobject_cast<W*>(page.RowControl(row));
            return w ? w : page.RowControl(row)->findChild<W*>();
        }
        QString Shown(std::size_t row) const { return Control<QLineEdit>(row)->text(); }
        // A click on the box itself: the check box's row is wider than its text.
        void Click(std::size_t row) {
            auto* check = Control<QCheckBox>(row);
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        }
        void Type(std::size_t row, const QString& text) {
            QWidget* box = page.RowControl(row);
            // Keys must reach the widget that takes the text: the inner text line where the
            // control contains one, otherwise the control itself.
            if (auto* inner = Control<ui::cTextLine>(row)) box = inner;
            box->setFocus();
            // Ctrl+A selects the old text, so the first key typed replaces it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        }
    };

    // A picture background: useColour is left at its default, so the colour row starts greyed and
    // the picture rows are live.
    static cEdBackground Sample() {
        cEdBackground b;
        b.shownFromStart = 0;
        b.colourNumber = 40;
        b.scrollSpeedX = 1.5;
        b.autoScrollY = 1;
        b.image = "bmp\\back\\sky.bmp";
        return b;
    }

private slots:
    void init() { m_Shell = {}; }

    void LoadsTheWorkingCopyAndAppliesEditsBack() {
        cPage p(Sample());
        QCOMPARE(p.Control<QCheckBox>(kShown)->isChecked(), false);
        QCOMPARE(p.Control<QCheckBox>(kAutoY)->isChecked(), true);
        QCOMPARE(p.Shown(kColour), QStringLiteral("40"));
        QCOMPARE(p.Shown(kSpeedX), QStringLiteral("1.50"));
        QCOMPARE(p.Shown(kImage), QStringLiteral("bmp\\back\\sky.bmp"));
        QCOMPARE(qobject_cast<QLabel*>(p.page.RowLabel(kSpeedX))->text(), QStringLiteral("横スクロールの速度"));
        QVERIFY(qobject_cast<QLabel*>(p.page.RowLabel(kNote))->text().startsWith(QStringLiteral("※1.00")));

        QSignalSpy changed(&p.page, &ui::cRowsPageBase::changed);
        p.Click(kShown);
        p.Type(kSpeedX, QStringLiteral("-2.25"));
        p.Type(kImage, QStringLiteral("bmp\\back\\sea.bmp"));
        QCOMPARE(p.working.shownFromStart, 1);
        QCOMPARE(p.working.scrollSpeedX, -2.25);
        QCOMPARE(p.working.image, "bmp\\back\\sea.bmp");
        // At least one signal per edit; typing may report every keystroke, so the exact count is
        // left open.
        QVERIFY(changed.count() >= 3);

        // The document is untouched until its owner copies the working copy;
        // loading again shows the working copy as it is now.
        p.working.colourNumber = 99;
        p.page.Load();
        QCOMPARE(p.Shown(kColour), QStringLiteral("99"));
        QCOMPARE(p.Shown(kSpeedX), QStringLiteral("-2.25"));
    }

    void TypingOutOfRangeSettlesAsTheRulesSay() {
        cEdBackground b = Sample();
        // The colour row takes input when useColour is set; without it the box is greyed and
        // ignores the keys.
        b.useColour = 1;
        cPage colour(b);
        colour.Type(kColour, QStringLiteral("300"));
        QCOMPARE(colour.Shown(kColour), QStringLiteral("207"));
        QCOMPARE(colour.working.colourNumber, 207);
        // Below the minimum the text waits for more digits, but the working
        // copy never leaves the range.
        colour.Type(kColour, QStringLiteral("3"));
        QCOMPARE(colour.Shown(kColour), QStringLiteral("3"));
        // 16 is the minimum: the text still reads 3, as typing 0 next would make it a valid 30.
        QCOMPARE(colour.working.colourNumber, 16);
        colour.Type(kColour, QStringLiteral("30"));
        QCOMPARE(colour.working.colourNumber, 30);

        // A fresh page without the colour, since the speed rows are greyed while useColour is set.
        cPage picture(Sample());
        picture.Type(kSpeedX, QStringLiteral("1000"));
        QCOMPARE(picture.Shown(kSpeedX), QStringLiteral("640.00"));
        QCOMPARE(picture.working.scrollSpeedX, 640.0);
    }

    void AnEnablingRuleGreysRows() {
        cPage p(Sample());  // a picture, no colour
        QVERIFY(!p.page.RowControl(kColour)->isEnabled());
        QVERIFY(!p.page.RowLabel(kColour)->isEnabled());
        QVERIFY(p.page.RowControl(kImage)->isEnabled());
        // The click stores useColour, and the page evaluates the rows' rules again: colour on,
        // picture, speeds and automatic scrolling off.
        p.Click(kUseColour);
        QVERIFY(p.page.RowControl(kColour)->isEnabled());
        for (std::size_t row : {kImage, kSpeedX, kAutoX, kSpeedY, kAutoY}) {
            QVERIFY2(!p.page.RowControl(row)->isEnabled(), qPrintable(QString::number(row)));
        }
        QVERIFY(!p.page.RowBrowse(kImage)->isEnabled());
        // Clearing the check box greys the colour again.
        p.Click(kUseColour);
        QVERIFY(!p.page.RowControl(kColour)->isEnabled());
        QVERIFY(p.page.RowBrowse(kImage)->isEnabled());
    }

    void BrowseButtonTakesTheChosenFile() {
        cPage p(Sample());
        QCOMPARE(p.page.RowBrowse(kImage)->text(), QStringLiteral("参照"));
        // Queues the file the dialog will hand back, as an absolute path under the current folder.
        // The page stores it relative to that folder, with a leading dot and backslashes.
        m_Shell.m_FileAnswers.push_back(QDir::current().filePath(QStringLiteral("bmp/back/night.bmp")).toStdString());
        QTest::mouseClick(p.page.RowBrowse(kImage), Qt::LeftButton);
        QCOMPARE(p.working.image, ".\\bmp\\back\\night.bmp");
        QCOMPARE(p.Shown(kImage), QStringLiteral(".\\bmp\\back\\night.bmp"));
        QCOMPARE(m_Shell.m_FileDialogs.size(), std::size_t{1});
        QCOMPARE(m_Shell.m_FileDialogs[0].filterPattern, std::string("*.bmp"));
        // The queue is empty now, which the headless shell treats as a cancelled dialog.
        QTest::mouseClick(p.page.RowBrowse(kImage), Qt::LeftButton);  // cancelled: the path stays
        QCOMPARE(p.working.image, ".\\bmp\\back\\night.bmp");
    }

    // Groups become boxes side by side, a row beside another shares its
    // line, and what the owner adds follows the row's enabling.
    void GroupsStandInColumnsAndAdditionsFollowTheirRow() {
        struct cForm {
            int32_t m_On = 0;
            int32_t m_Count = 3;
            int32_t m_Colour = 20;
        };
        cForm form;
        // The unary plus turns the lambda into a plain function pointer for the row's enabling
        // rule. count starts greyed because m_On is 0.
        ui::cRowsPage<cForm> page(
            {ctl::GroupRow<cForm>("一"), ctl::CheckRow("on", &cForm::m_On).Named("on"),
             ctl::ValueRow(
                 "count", &cForm::m_Count, 0, 9, 1, +[](const cForm& f) { return f.m_On != 0; })
                 .Beside()
                 .Named("count"),
             ctl::GroupRow<cForm>("二"), ctl::ValueRow("colour", &cForm::m_Colour, 0, 255).Named("colour"),
             ctl::SlotRow<cForm>("list", true)},
            form, nullptr, 2);
        auto* list = new QLabel(QStringLiteral("list"));
        // The slot row named list reserves a place in the second group; the widget given here ends
        // up inside that box.
        page.FillSlot("list", list);
        auto* extra = new QPushButton(QStringLiteral("x"));
        page.AddBeside("count", extra);
        // The swatch maps the row's number to a colour, here the red part, and follows the row as
        // it changes: 20 at first, 21 after one step up.
        QWidget* swatch = page.AddSwatch("colour", [](int n) { return QColor(n, 0, 0); });
        page.show();

        const QList<QGroupBox*> boxes = page.findChildren<QGroupBox*>();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0]->title(), QStringLiteral("一"));
        QVERIFY(boxes[0]->geometry().right() < boxes[1]->geometry().left());
        QVERIFY(boxes[1]->isAncestorOf(list));
        QCOMPARE(page.RowControl("count")->parentWidget(), page.RowControl("on")->parentWidget());
        QCOMPARE(extra->parentWidget(), page.RowControl("count")->parentWidget());

        QVERIFY(!page.RowControl("count")->isEnabled());
        QVERIFY(!extra->isEnabled());
        qobject_cast<QCheckBox*>(page.RowControl("on"))->click();
        QVERIFY(page.RowControl("count")->isEnabled());
        QVERIFY(extra->isEnabled());
        // Both conditions must hold: m_On is 1 by now, yet the row and the button beside it are
        // greyed again.
        page.AllowRow("count", false);  // the owner's rule as well as the row's
        QVERIFY(!page.RowControl("count")->isEnabled());
        QVERIFY(!extra->isEnabled());

        QCOMPARE(swatch->palette().color(QPalette::Window), QColor(20, 0, 0));
        QWidget* colour = page.RowControl("colour");
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_Up);
        QCOMPARE(form.m_Colour, 21);
        QCOMPARE(swatch->palette().color(QPalette::Window), QColor(21, 0, 0));
    }

    void ChoiceRowsStoreThroughTheirMap() {
        struct cSample {
            uint8_t m_Mode = 7;
            std::string m_Text;
        };
        static const text::cTextTable modes{"歩く", "跳ぶ", "泳ぐ"};
        cSample s;
        // The map pairs entries with stored values by position: 7 is second, so 跳ぶ is shown, and
        // Down moves to the third, which stores 9.
        cPlacedRows<cSample> page(
            {ctl::ChoiceRow("動作", &cSample::m_Mode, modes, ctl::cComboMap{0, {3, 7, 9}}).Named("mode"),
             ctl::TextRow("メッセージ", &cSample::m_Text, ctl::cTextLimits::MultiLine(true, 39, 29)).Named("text")},
            s);
        auto* combo = qobject_cast<QComboBox*>(page.RowControl(0));
        QCOMPARE(combo->currentText(), QStringLiteral("跳ぶ"));
        QCOMPARE(combo->itemText(2), QStringLiteral("泳ぐ"));
        page.show();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(s.m_Mode, 9);
        // A multi-line text limit yields a text area instead of a single line.
        QVERIFY(qobject_cast<ui::cTextArea*>(page.RowControl(1)));
    }
};
QV_UI_TEST(RowsPageTest)

#include "RowsPageTest.moc"
