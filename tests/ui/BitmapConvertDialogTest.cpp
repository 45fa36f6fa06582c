/*
 * Clicks through the bitmap conversion dialog and checks its file list, the converted files, the
 * messages and the stored settings. A headless shell replaces the real dialogs: a test queues the
 * answers first, clicks, then looks at what the shell recorded. Qt Test calls init before and
 * cleanup after each test, and these set the current folder and the global project state that the
 * dialog works on. The temporary folder is shared by all tests of the object, so files written by
 * one are still there for the next.
 */
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "UiTest.h"
#include "app/Project.h"
#include "media/BitmapConvertRows.h"
#include "media/BmpBuilder.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "settings/EditConfig.h"
#include "text/Sjis.h"
#include "ui/controls/TextBox.h"
#include "ui/media/BitmapConvertDialog.h"

// The bitmap conversion tool driven as a user does: files added through the
// file dialog, a folder chosen, the list converted; the settings outlive it.
class BitmapConvertDialogTest : public QObject {
    Q_OBJECT

    // The rows by their names.
    static constexpr std::string_view kTransparent = kBitmapColourRows[0], kLineIn = kBitmapColourRows[1],
                                      kFolder = "folder", kOverwrite = "overwrite";

    // Must stay declared before m_InstalledShell, which takes a reference to it: members are
    // constructed in this order and destroyed in reverse.
    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};
    QTemporaryDir m_Folder;
    // The current folder belongs to the whole process, so it is remembered here for cleanup to put
    // back.
    QString m_Before;

    std::string Native(const char* relative) const { return QDir(m_Folder.path()).filePath(relative).toStdString(); }
    void WriteBmp(const char* relative) const {
        const bmptest::cBmp bmp{2, 1, 8, false, {0, 1}, bmptest::GreyTable()};
        const std::vector<char> bytes = bmp.Bytes();
        // Binary mode keeps the bytes unchanged, and the temporary stream closes the file at the
        // end of the statement.
        std::ofstream(Native(relative), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : m_Shell.m_Shown) texts.push_back(text::SjisToUtf8(m.text));
        return texts;
    }

private slots:
    void init() {
        QVERIFY(m_Folder.isValid());
        m_Before = QDir::currentPath();
        // The tests and the dialog use paths relative to the current folder, such as .\bmp\a.bmp,
        // so it has to be the temporary one.
        QDir::setCurrent(m_Folder.path());
        QDir().mkpath("bmp/out");
        g_Project.m_EditConfig = cEdEditConfig();
        // The same grey table that WriteBmp puts into its pictures.
        g_Project.m_Pictures.m_Palettes.m_Palette2 = bmptest::GreyTable();
        // Drops answers and messages left by the previous test. Assigning keeps the object at its
        // address, so the installed reference stays valid.
        m_Shell = platform::cHeadlessShell();
    }
    // Runs after a failed test as well, so changed settings and palettes do not leak into later
    // tests.
    void cleanup() {
        QDir::setCurrent(m_Before);
        g_Project.m_EditConfig = cEdEditConfig();
        g_Project.m_Pictures.m_Palettes = cPalettes();
    }

    void AddedFilesAreConvertedIntoTheChosenFolder() {
        WriteBmp("bmp/a.bmp");
        WriteBmp("bmp/b.bmp");
        ui::cBitmapConvertDialog dialog;
        dialog.show();

        // The answer has to be queued before the click, because the file dialog is answered while
        // the click is being handled.
        m_Shell.m_FileListAnswers.push_back({Native("bmp/a.bmp"), Native("bmp/b.bmp")});
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
        // The shell returned absolute paths; the dialog keeps them relative to the current folder
        // and with backslashes.
        QCOMPARE(dialog.Inputs(), (std::vector<std::string>{".\\bmp\\a.bmp", ".\\bmp\\b.bmp"}));
        QCOMPARE(dialog.findChild<QListWidget*>()->count(), 2);
        QCOMPARE(m_Shell.m_FileDialogs.back().title, text::Sjis("bmpの選択"));
        QCOMPARE(m_Shell.m_FileDialogs.back().filterPattern, std::string("*.bmp"));

        m_Shell.m_FileAnswers.push_back(Native("bmp/out"));
        QTest::mouseClick(dialog.Page().RowBrowse(kFolder), Qt::LeftButton);
        QCOMPARE(m_Shell.m_FileDialogs.back().title, text::Sjis("出力先のパス指定"));
        QCOMPARE(g_Project.m_EditConfig.m_BitmapToolFolder, std::string(".\\bmp\\out"));

        QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        QVERIFY(QFile::exists("bmp/out/a.bmp"));
        QVERIFY(QFile::exists("bmp/out/b.bmp"));
        QCOMPARE(ShownTexts(), std::vector<std::string>{"変換完了"});
        QCOMPARE(m_Shell.m_Shown.back().owner, static_cast<platform::WindowRef>(&dialog));
        // No override cursor may be left on the application once the conversion has finished.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void AnEmptyListConvertsNothingAndClearingEmptiesIt() {
        WriteBmp("bmp/a.bmp");
        ui::cBitmapConvertDialog dialog;
        dialog.show();
        // With nothing to convert, not even the completion message appears.
        QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        QVERIFY(m_Shell.m_Shown.empty());

        // One answer for two clicks: the first uses it up, and the second finds none and counts as
        // cancelled.
        m_Shell.m_FileListAnswers.push_back({Native("bmp/a.bmp")});
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);  // cancelled: the list stays
        QCOMPARE(dialog.Inputs().size(), std::size_t{1});
        QTest::mouseClick(dialog.ClearButton(), Qt::LeftButton);
        QVERIFY(dialog.Inputs().empty());
        // The visible list is checked besides Inputs(), since both must be emptied together.
        QCOMPARE(dialog.findChild<QListWidget*>()->count(), 0);
        QTest::mouseClick(dialog.ConvertButton(), Qt::LeftButton);
        QVERIFY(m_Shell.m_Shown.empty());
        QVERIFY(!QFile::exists("bmp/convert/a.bmp"));
    }

    void SettingsOutliveTheDialogAndTheFolderFollowsOverwriting() {
        {
            // The inner block destroys the dialog before the flag is read, so the value must have
            // reached the project's settings.
            ui::cBitmapConvertDialog dialog;
            dialog.show();
            QVERIFY(dialog.Page().RowControl(kTransparent)->isEnabled());
            QVERIFY(!dialog.Page().RowControl(kLineIn)->isEnabled());
            // The cast gives null if the row's control is not a button, hence the check before it
            // is clicked.
            auto* overwrite = qobject_cast<QAbstractButton*>(dialog.Page().RowControl(kOverwrite));
            QVERIFY(overwrite);
            overwrite->click();
            // With overwriting on, the output folder can no longer be chosen.
            QVERIFY(!dialog.Page().RowControl(kFolder)->isEnabled());
        }
        QCOMPARE(g_Project.m_EditConfig.m_BitmapToolFlag, uint32_t{1});
        // A new dialog that is never shown: the box must be ticked from the stored setting as soon
        // as the dialog is built.
        ui::cBitmapConvertDialog again;
        QVERIFY(qobject_cast<QAbstractButton*>(again.Page().RowControl(kOverwrite))->isChecked());
    }
};

QV_UI_TEST(BitmapConvertDialogTest)
#include "BitmapConvertDialogTest.moc"
