/*
 * Drives a property sheet of two number pages through its Apply, OK and Cancel buttons and checks
 * when edits reach the record. An edit starts in a page's spin box, moves to the shared working
 * copy when that page's Apply accepts it, and reaches the record when the sheet emits Applied. A
 * shared log records the order in which the pages were asked.
 */
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/framework/PropertySheet.h"

namespace {

struct cPair {
    int a = 1;
    int b = 2;
};

// A page editing one number of the working copy; it logs each Apply.
class cNumberPage : public ui::cSheetPage {
public:
    cNumberPage(int& member, const char* name, std::vector<std::string>& log)
        : m_Member(member), m_Name(name), m_Log(log) {
        m_Box->setRange(0, 99);
        (new QVBoxLayout(this))->addWidget(m_Box);
        // Load's setValue passes through here too, as the box goes from its initial 0 to the
        // member's value, so the sheet must not count what is reported while it loads.
        connect(m_Box, &QSpinBox::valueChanged, this, &cSheetPage::Changed);
    }
    void Load() override { m_Box->setValue(m_Member); }
    bool Apply() override {
        // Logged before the refusal check, so a refused attempt shows in the log as well.
        m_Log.push_back(m_Name);
        if (m_Refuse) return false;
        m_Member = m_Box->value();
        return true;
    }

    QSpinBox* m_Box = new QSpinBox;
    bool m_Refuse = false;

private:
    int& m_Member;
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

// A sheet over `record` the way an editor dialog builds one: the pages edit
// a working copy that Applied writes back.
struct cPairSheet {
    explicit cPairSheet(cPair& record) : m_Record(record), m_Working(record) {
        m_Sheet.AddPage(m_A, QStringLiteral("A"));
        m_Sheet.AddPage(m_B, QStringLiteral("B"));
        QObject::connect(&m_Sheet, &ui::cPropertySheet::Applied, [this] { m_Record = m_Working; });
        m_Sheet.show();
    }

    cPair& m_Record;
    // Declared before the pages, which bind references to its members, and before the sheet, which
    // is destroyed first while this copy and the log still exist.
    cPair m_Working;
    std::vector<std::string> m_Log;
    cNumberPage* m_A = new cNumberPage(m_Working.a, "A", m_Log);
    cNumberPage* m_B = new cNumberPage(m_Working.b, "B", m_Log);
    ui::cPropertySheet m_Sheet{QStringLiteral("シート")};
};

}  // namespace

class PropertySheetTest : public QObject {
    Q_OBJECT
private slots:
    void ApplyAndOkApplyThePagesInOrder() {
        cPair record;
        cPairSheet sheet(record);
        QCOMPARE(sheet.m_A->m_Box->value(), 1);
        QVERIFY2(!sheet.m_Sheet.ApplyButton()->isEnabled(), "loading the pages is no change");

        sheet.m_B->m_Box->setValue(5);
        QVERIFY(sheet.m_Sheet.ApplyButton()->isEnabled());
        sheet.m_Sheet.ApplyButton()->click();
        QCOMPARE(sheet.m_Log, (std::vector<std::string>{"A", "B"}));
        QCOMPARE(record.b, 5);
        QVERIFY(!sheet.m_Sheet.ApplyButton()->isEnabled());
        QVERIFY(sheet.m_Sheet.isVisible());

        sheet.m_A->m_Box->setValue(7);
        sheet.m_Sheet.OkButton()->click();
        // B was not edited this time, yet it is applied again: OK asks both pages, not just the
        // changed one.
        QCOMPARE(sheet.m_Log, (std::vector<std::string>{"A", "B", "A", "B"}));
        QCOMPARE(record.a, 7);
        QCOMPARE(sheet.m_Sheet.result(), int(QDialog::Accepted));
        QVERIFY(!sheet.m_Sheet.isVisible());
    }

    void CancelLeavesTheRecordUntouched() {
        cPair record;
        cPairSheet sheet(record);
        sheet.m_A->m_Box->setValue(9);
        sheet.m_B->m_Box->setValue(8);
        sheet.m_Sheet.CancelButton()->click();
        QCOMPARE(sheet.m_Sheet.result(), int(QDialog::Rejected));
        QVERIFY(sheet.m_Log.empty());
        QCOMPARE(record.a, 1);
        QCOMPARE(record.b, 2);
    }

    void RefusingPageKeepsTheSheetOpenOnIt() {
        cPair record;
        cPairSheet sheet(record);
        sheet.m_B->m_Refuse = true;
        sheet.m_A->m_Box->setValue(4);
        sheet.m_Sheet.OkButton()->click();
        QCOMPARE(sheet.m_Log, (std::vector<std::string>{"A", "B"}));
        QVERIFY(sheet.m_Sheet.isVisible());
        QCOMPARE(sheet.m_Sheet.CurrentPage(), 1);
        // Page A has already stored 4 in the working copy, but B's refusal keeps Applied from
        // being emitted, so the record still holds 1.
        QCOMPARE(record.a, 1);
    }
};
QV_UI_TEST(PropertySheetTest)

#include "PropertySheetTest.moc"
