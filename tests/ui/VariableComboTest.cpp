/*
 * Tries the variable selector on a freshly made starter project, since its rows and its renaming
 * work on the names held in g_Project. The tests cover a rename through the modal dialog, the
 * fixed character list, and the button pressed with nothing chosen. A headless shell counts the
 * beeps.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "StarterFolder.h"
#include "TypeText.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "text/Sjis.h"
#include "ui/controls/VariableCombo.h"

// The variable selector: the rows of its list, and "_" renaming through
// "変数名の入力" with the rows rebuilt.
class VariableComboTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test, so the beep count starts from zero and no rename is
    // left over from another test.
    void init() {
        m_Shell = {};
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->Open(m_Shell));
    }
    // Puts the working folder and the picture cache back before the next test opens its own
    // folder.
    void cleanup() { m_Folder.reset(); }

    void RenamesTheChosenVariableAndKeepsTheChoice() {
        ui::cVariableCombo combo;
        combo.SetList(eVarList::kCommon);
        combo.SetVariable(7);
        QCOMPARE(combo.Combo()->currentText(), QStringLiteral("007 "));
        QSignalSpy chosen(&combo, &ui::cVariableCombo::variableChosen);
        // The click does not return until the dialog closes, so the answer runs from a timer
        // inside the dialog's own event loop.
        uitest::WhileOpen([&] { combo.RenameButton()->click(); },
                          [](QWidget* dialog) {
                              QCOMPARE(dialog->windowTitle(), QStringLiteral("変数名の入力"));
                              auto* line = dialog->findChild<QLineEdit*>();
                              // Nine double-byte characters need 18 bytes; the first six fill the
                              // 12 that a name may have, so the last three are refused.
                              uitest::TypeText(line, QStringLiteral("扉が開いた回数です"));  // past 12 bytes
                              QTest::keyClick(line, Qt::Key_Return);
                          });
        QCOMPARE(combo.Variable(), 7);
        QCOMPARE(combo.Combo()->currentText(), QStringLiteral("007 扉が開いた回"));
        QCOMPARE(g_Project.m_VarNames.at(7).name, text::Sjis("扉が開いた回"));
        QCOMPARE(chosen.count(), 0);  // renaming chooses nothing
    }

    void CharacterVariablesHaveFixedLabels() {
        ui::cVariableCombo combo;
        combo.SetList(eVarList::kChara);
        QCOMPARE(combo.Combo()->count(), 8);
        QVERIFY(!combo.RenameButton()->isEnabled());
        // The list has eight rows, so 9 matches none and the choice reads as 0.
        combo.SetVariable(9);  // outside the list: nothing chosen
        QCOMPARE(combo.Variable(), 0);
    }

    void NoVariableChosenOnlyBeeps() {
        ui::cVariableCombo combo;
        combo.SetList(eVarList::kStage);
        combo.SetVariable(0);
        combo.RenameButton()->click();  // would block here if a dialog opened
        QCOMPARE(m_Shell.m_Beeps, 1);
    }

private:
    // Declared before the folder, so that it is destroyed after the folder that has it installed.
    platform::cHeadlessShell m_Shell;
    std::unique_ptr<uitest::cStarterFolder> m_Folder;
};
QV_UI_TEST(VariableComboTest)

#include "VariableComboTest.moc"
