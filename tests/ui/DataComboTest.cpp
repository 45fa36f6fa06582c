#include <QSignalSpy>
#include <QtTest>

#include "UiTest.h"
#include "text/Sjis.h"
#include "ui/controls/DataCombo.h"

// The data combo: rows from the core's selectors, stored values through the map.
class DataComboTest : public QObject {
    Q_OBJECT
private slots:
    void RowsShowAndStoreThroughTheMap() {
        const std::vector<std::string> names = {"", text::Sjis("草原"), text::Sjis("洞窟"), text::Sjis("城")};
        ui::cDataCombo combo;
        combo.SetRows(ctl::NamedComboRows(names, 0, text::Sjis("なし"), 2), ctl::cComboMap{1, {}});
        QCOMPARE(combo.itemText(0), QStringLiteral("なし"));
        QCOMPARE(combo.itemText(2), QStringLiteral("02 洞窟"));
        combo.ShowData(3);  // base 1: value 3 is row 2
        QCOMPARE(combo.currentIndex(), 2);

        QSignalSpy chosen(&combo, &ui::cDataCombo::dataChosen);
        combo.show();
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.Data(), std::optional<uint8_t>(4));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<uint8_t>(), uint8_t{4});

        // Rows filled again keep the stored value; a table maps it both ways,
        // and a value the table lacks shows no row.
        combo.SetRows(ctl::NamedComboRows(names, 0, {}, 3), ctl::cComboMap{0, {9, 4, 7, 1}});
        QCOMPARE(combo.currentIndex(), 1);
        combo.ShowData(5);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.Data(), std::nullopt);
    }
};
QV_UI_TEST(DataComboTest)

#include "DataComboTest.moc"
