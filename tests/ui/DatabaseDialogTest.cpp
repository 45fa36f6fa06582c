#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "StarterFolder.h"
#include "TypeText.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/DatabaseApply.h"
#include "app/Project.h"
#include "database/DbPageRows.h"
#include "persist/Path.h"
#include "platform/Sound.h"
#include "starter/StarterMedia.h"
#include "text/Sjis.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/ValueBox.h"
#include "ui/database/AnimePatternDialog.h"
#include "ui/database/AnimePreviewBox.h"
#include "ui/database/DatabaseDialog.h"
#include "ui/database/DbPage.h"
#include "ui/platform/SjisText.h"

// The dialog "データベース" on the starter project, driven as a user does.
class DatabaseDialogTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    // The installer and the project are optional so that init() can build them anew for each test,
    // after the shell and the sound they are given have been reset.
    platform::cHeadlessSound m_Sound;
    std::optional<platform::cInstalled<platform::cSound>> m_InstalledSound;
    std::optional<uitest::cStarterFolder> m_Project;

    struct cDialog {
        ui::cDatabaseDialog dialog;
        cDialog() {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
        }
        // Makes the page current before returning it, as clicks and focus are meant for a visible
        // page. Through Control and Line this happens on every access, which matters to tests that
        // depend on the page being shown, such as the preview's.
        ui::cDbPageBase* Show(eDbList list) {
            dialog.SetCurrentPage(static_cast<int>(list));
            return dialog.Page(list);
        }
        QWidget* Control(eDbList list, std::string_view id) { return Show(list)->Rows()->RowControl(id); }
        // The row's control is either the line edit itself or a widget that contains one, such as
        // a box with a button beside it. The result is null when neither holds, and the callers
        // use it unchecked.
        QLineEdit* Line(eDbList list, std::string_view id) {
            QWidget* control = Control(list, id);
            auto* line = qobject_cast<QLineEdit*>(control);
            return line ? line : control->findChild<QLineEdit*>();
        }
        // Types `text` after the name of entry line `line`.
        void TypeName(eDbList list, int line, const QString& text) {
            // The entry is chosen first because the name row shows the selected entry. The End key
            // puts the cursor behind the present name, so the text is added to it: an old name
            // followed by "y", not "y" alone.
            Choose(list, line);
            QLineEdit* name = Line(list, kDbNameRow);
            name->setFocus();
            QTest::keyClick(name, Qt::Key_End);
            uitest::TypeText(name, text);
        }
        // Selects line `line` of the entry list.
        void Choose(eDbList list, int line) {
            // visualItemRect() is in viewport coordinates, so the click goes to the viewport and
            // not to the list widget. The line must exist, since item() returns null past the end.
            QListWidget* entries = Show(list)->Entries();
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                              entries->visualItemRect(entries->item(line)).center());
        }
    };

    // Joins the bytes of every list's file for comparing the disk before and after. The bar after
    // each file keeps the borders visible: "ab" and "c" give "ab|c|", while "a" and "bc" give
    // "a|bc|". A file that can't be opened adds only its bar.
    static std::vector<char> DatabaseFiles() {
        std::vector<char> all;
        for (int i = 0; i < kDbListCount; ++i) {
            std::ifstream in(NativePath(DatabasePath(static_cast<eDbList>(i))), std::ios::binary);
            all.insert(all.end(), std::istreambuf_iterator<char>(in), {});
            all.push_back('|');
        }
        return all;
    }

private slots:
    void init() {
        // Resetting the shell empties its messages and queued answers and sets the beep count
        // back, so the exact counts in the tests start from zero. The sound is reset before it is
        // installed again, and the project is opened last, with both in place.
        m_Shell = {};
        m_Sound = {};
        m_InstalledSound.emplace(m_Sound);
        m_Project.emplace();
        QVERIFY(m_Project->Open(m_Shell));
    }
    void cleanup() {
        // Taken down in the reverse order of init(), so the sound is still installed while the
        // project goes.
        m_Project.reset();
        m_InstalledSound.reset();
    }

    void TabsFollowTheListsAndEntriesAreNumbered() {
        // 121 records are numbers 0 to 120. Number 0 is hidden and the extra line is added, so the
        // list again counts 121, and item 119 is record 120. Numbers are padded to three digits,
        // as "001 " shows.
        g_Project.m_Database.m_Sounds.resize(121);
        g_Project.m_Database.m_Sounds[120].m_Name = "last";
        cDialog d;
        auto* tabs = d.dialog.findChild<QTabWidget*>();
        QCOMPARE(tabs->count(), kDbListCount);
        for (int i = 0; i < kDbListCount; ++i)
            QCOMPARE(tabs->tabText(i), ui::FromSjis(ListCaption(static_cast<eDbList>(i))));
        QListWidget* sounds = d.Show(eDbList::kSound)->Entries();
        QCOMPARE(sounds->count(), 121);  // and the extra line
        QVERIFY(sounds->item(0)->text().startsWith(QStringLiteral("001 ")));
        QCOMPARE(sounds->item(119)->text(), QStringLiteral("120 last"));
    }

    void NewAndPastePastTheMaximumBeepAndChangeNothing() {
        // 1000 records fill the list: 999 entries and the extra line make the 1000 rows. Both the
        // new entry and the paste must be refused with one beep each. The copy in between is
        // silent, so the second beep belongs to the paste.
        g_Project.m_Database.m_Pictures.resize(1000);
        cDialog d;
        ui::cDbPageBase* page = d.Show(eDbList::kPicture);
        page->NewButton()->click();
        QCOMPARE(m_Shell.m_Beeps, 1);
        QCOMPARE(page->Entries()->count(), 1000);
        d.Choose(eDbList::kPicture, 3);
        QTest::keyClick(page->Entries(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(page->Entries(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_Shell.m_Beeps, 2);
        QCOMPARE(page->Entries()->count(), 1000);
    }

    void CountCutsFromTheEndAndMovesALostSelectionToTheFirst() {
        g_Project.m_Database.m_Effects.resize(9);  // 8 shown
        cDialog d;
        ui::cDbPageBase* page = d.Show(eDbList::kEffect);
        d.Choose(eDbList::kEffect, 7);
        m_Shell.m_Answers.push_back(platform::eAnswer::kYes);  // "…削除されます" asked first
        uitest::WhileOpen([&] { page->CountButton()->click(); },
                          [](QWidget* shown) {
                              auto* count = qobject_cast<ui::cCountDialog*>(shown);
                              QVERIFY(count);
                              count->Box()->ShowValue(5);
                              count->accept();
                          });
        QCOMPARE(page->Entries()->count(), 6);
        QCOMPARE(page->Entries()->currentRow(), 0);
        d.dialog.OkButton()->click();
        QCOMPARE(g_Project.m_Database.m_Effects.size(), 6u);
    }

    void ANameTypedThenOkAtOnceIsSaved() {
        g_Project.m_Database.m_Animes.at(1).m_Name.clear();
        cDialog d;
        d.TypeName(eDbList::kAnime, 0, QStringLiteral("走る"));
        // click() called from code does not move the focus, so the name box never loses it before
        // OK. A name that was stored only on leaving the box would be lost here.
        d.dialog.OkButton()->click();
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(g_Project.m_Database.m_Animes.at(1).m_Name, text::Sjis("走る"));
        // A second database loaded from the files shows that the name reached the disk and not
        // just the global project.
        cEdDatabase reread;
        reread.Load({});
        QCOMPARE(reread.m_Animes.at(1).m_Name, text::Sjis("走る"));
    }

    void VisitingEveryEntryChangesNoFile() {
        const std::vector<char> before = DatabaseFiles();
        cDialog d;
        for (int i = 0; i < kDbListCount; ++i) {
            const auto list = static_cast<eDbList>(i);
            // The last row is the extra line and no entry, so the loop stops before it. Selecting
            // an entry fills the page's controls, and that filling must not alter the record, or
            // OK would write different bytes.
            for (int line = 0; line + 1 < d.Show(list)->Entries()->count(); ++line) d.Choose(list, line);
        }
        d.dialog.OkButton()->click();
        QCOMPARE(DatabaseFiles(), before);
    }

    void CancelKeepsMemoryAndDiskAndApplyStays() {
        const std::vector<char> before = DatabaseFiles();
        // The name is copied, since the record itself changes after Apply. The first dialog has
        // its own block and is gone before the second one opens and reads the project.
        const std::string oldName = g_Project.m_Database.m_Bgms.at(1).m_Name;
        {
            cDialog d;
            d.TypeName(eDbList::kBgm, 0, QStringLiteral("x"));
            d.dialog.CancelButton()->click();
        }
        QCOMPARE(g_Project.m_Database.m_Bgms.at(1).m_Name, oldName);
        QCOMPARE(DatabaseFiles(), before);

        cDialog d;
        d.TypeName(eDbList::kBgm, 0, QStringLiteral("y"));
        d.dialog.ApplyButton()->click();
        d.dialog.CancelButton()->click();
        QCOMPARE(g_Project.m_Database.m_Bgms.at(1).m_Name, oldName + "y");
        QVERIFY(DatabaseFiles() != before);
    }

    void AFailedSaveIsNamedAndTheDialogStaysOpenThenClosingChecksThePalettes() {
        // A directory with the file's name makes writing that one file fail, while the other
        // database files can still be written.
        std::filesystem::remove("data/database/Bgm.dat");
        std::filesystem::create_directory("data/database/Bgm.dat");
        std::vector<cEdChara>& charas = g_Project.m_CommonPalette.m_Charas;
        charas.at(1).graphicKind = kSheetCharaBmp;
        // The palette entry points at graphic 5, which exists among 8 records. Cutting the count
        // to 3 leaves records 0 to 3, so the reference is lost, and the check after the dialog has
        // closed expects it to be 1.
        charas.at(1).graphic = 5;
        g_Project.m_Database.m_CharaBmps.resize(8);
        // Goes through ShowDatabase and not the helper struct, because the palettes are checked
        // once the dialog has closed. That call returns only then, so everything done in the
        // dialog happens in the callback, with the count dialog answered by a second, nested one.
        uitest::WhileOpen([] { ui::ShowDatabase(nullptr); },
                          [this](QWidget* shown) {
                              auto* dialog = qobject_cast<ui::cDatabaseDialog*>(shown);
                              QVERIFY(dialog);
                              dialog->SetCurrentPage(static_cast<int>(eDbList::kCharaBmp));
                              m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
                              uitest::WhileOpen([&] { dialog->Page(eDbList::kCharaBmp)->CountButton()->click(); },
                                                [](QWidget* count) {
                                                    qobject_cast<ui::cCountDialog*>(count)->Box()->ShowValue(3);
                                                    qobject_cast<ui::cCountDialog*>(count)->accept();
                                                });
                              dialog->OkButton()->click();
                              QVERIFY(dialog->isVisible());
                              QCOMPARE(m_Shell.m_Shown.back().caption, text::Sjis("エラー"));
                              QVERIFY(m_Shell.m_Shown.back().text.find("Bgm.dat") != std::string::npos);
                              cEdDatabase reread;
                              reread.Load({});
                              QCOMPARE(reread.m_CharaBmps.size(), 4u);  // the other files are written
                              dialog->CancelButton()->click();
                          });
        QCOMPARE(charas.at(1).graphic, 1);
    }

    void TheNameFollowsAChosenFileAndBadFilesAreRefused() {
        cDialog d;
        ui::cDbPageBase* page = d.Show(eDbList::kSound);
        d.Choose(eDbList::kSound, 0);
        // With this box ticked the name is taken from the chosen file, without folder and
        // extension, and can't be typed. The absolute path from the file chooser is stored
        // relative to the project, with backslashes.
        qobject_cast<QCheckBox*>(d.Control(eDbList::kSound, kDbSameNameRow))->click();
        m_Shell.m_FileAnswers.push_back(m_Project->Path("wave/jump.wav"));
        page->Rows()->RowBrowse(kDbPathRow)->click();
        QCOMPARE(d.Line(eDbList::kSound, kDbNameRow)->text(), QStringLiteral("jump"));
        QCOMPARE(d.Line(eDbList::kSound, kDbPathRow)->text(), QStringLiteral(".\\wave\\jump.wav"));
        QVERIFY(!d.Control(eDbList::kSound, kDbNameRow)->isEnabled());

        // Each bad path must bring exactly one message and leave the path and name of the earlier
        // good choice in place. The second one fails by its length, a file name of 300 letters
        // before the extension.
        for (const std::string& bad : {m_Project->Path("wave/\xE2\x99\xAA\xF0\x9F\x8E\xB5.wav"),
                                       m_Project->Path(("wave/" + std::string(300, 'a') + ".wav").c_str())}) {
            const std::size_t shown = m_Shell.m_Shown.size();
            m_Shell.m_FileAnswers.push_back(bad);
            page->Rows()->RowBrowse(kDbPathRow)->click();
            QCOMPARE(m_Shell.m_Shown.size(), shown + 1);
            QCOMPARE(d.Line(eDbList::kSound, kDbPathRow)->text(), QStringLiteral(".\\wave\\jump.wav"));
            QCOMPARE(d.Line(eDbList::kSound, kDbNameRow)->text(), QStringLiteral("jump"));
        }
    }

    void AChangedEffectKindResetsTheParameters() {
        g_Project.m_Database.m_CharaEffects.at(1).m_Kind = 12;
        cDialog d;
        ui::cDbPageBase* page = d.Show(eDbList::kCharaEffect);
        d.Choose(eDbList::kCharaEffect, 0);
        auto* kind = qobject_cast<QComboBox*>(d.Control(eDbList::kCharaEffect, kDbKindRow));
        // The combo position is the kind less one: kind 12 stands at 11, and position 6 chosen
        // below is kind 7. The parameters expected after that choice are that kind's defaults, not
        // values from the old record.
        QCOMPARE(kind->currentIndex(), 11);
        const auto choose = [kind](int position) {
            kind->setCurrentIndex(position);
            emit kind->activated(position);
        };
        choose(6);
        const auto value = [&](const char* id) {
            return qobject_cast<ui::cValueBox*>(page->Rows()->RowControl(id))->Value();
        };
        QCOMPARE((std::vector<double>{value("p1"), value("p2"), value("p3"), value("p4"), value("p5")}),
                 (std::vector<double>{10, 0, 1440, 0, 0}));
        QVERIFY(page->Rows()->RowControl("p3")->isEnabled());
        QVERIFY(!page->Rows()->RowControl("p4")->isEnabled());
        QCOMPARE(qobject_cast<QLabel*>(page->Rows()->RowLabel("p2"))->text(), QStringLiteral("開始角度"));

        // The Up key raises p2 from its default 0 to 1. Choosing position 6 again still emits
        // activated(), so the reset has to depend on the kind really changing, or this edit would
        // go back to 0.
        auto* p2 = qobject_cast<ui::cValueBox*>(page->Rows()->RowControl("p2"));
        p2->setFocus();
        QTest::keyClick(p2, Qt::Key_Up);
        choose(6);  // the same kind again keeps the edit
        QCOMPARE(value("p2"), 1.0);
    }

    void RunCommandIsForAnimesOnly() {
        cEdAnime anime;
        // The flag given to the constructor decides whether the row is enabled. The second half
        // opens the dialog from both pages, which checks that each page passes the right flag.
        for (bool fromAnimePage : {true, false}) {
            ui::cAnimePatternDialog dialog(nullptr, anime, fromAnimePage);
            QCOMPARE(dialog.Rows()->RowControl(kDbRunCommandRow)->isEnabled(), fromAnimePage);
        }
        // The pages open it so.
        cDialog d;
        d.Choose(eDbList::kAnimeSet, 0);
        uitest::WhileOpen([&] { qobject_cast<QPushButton*>(d.Control(eDbList::kAnimeSet, kDbStateEditRow))->click(); },
                          [](QWidget* shown) {
                              auto* pattern = qobject_cast<ui::cAnimePatternDialog*>(shown);
                              QVERIFY(!pattern->Rows()->RowControl(kDbRunCommandRow)->isEnabled());
                              pattern->reject();
                          });
        d.Choose(eDbList::kAnime, 0);
        uitest::WhileOpen([&] { qobject_cast<QPushButton*>(d.Control(eDbList::kAnime, kDbPatternRow))->click(); },
                          [](QWidget* shown) {
                              auto* pattern = qobject_cast<ui::cAnimePatternDialog*>(shown);
                              QVERIFY(pattern->Rows()->RowControl(kDbRunCommandRow)->isEnabled());
                              pattern->reject();
                          });
    }

    void ThePreviewKeepsTheClocksPaceAndRunsOnlyWhileShown() {
        cEdAnime& anime = g_Project.m_Database.m_Animes.at(1);
        // The frame shown is the sample start plus the cell: 10 + 2 = 12, then 10 + 5 = 15. The
        // first frame lasts until tick 18 and the second until tick 24, so one unit of time is 6
        // ticks, and the cycle of 3 + 1 units takes 400 ms at 60 ticks a second.
        anime.m_SampleStart = 10;
        anime.m_Frames.assign(2, cEdAnimeFrame());
        anime.m_Frames[0].m_Cell = 2;
        anime.m_Frames[0].m_Time = 3;
        anime.m_Frames[1].m_Cell = 5;
        anime.m_Frames[1].m_Time = 1;
        // The clock is set before the entry is chosen, because the times given to the lambda below
        // count from 1000.
        m_Shell.m_TickMs = 1000;
        cDialog d;
        d.Show(eDbList::kAnime);
        d.Choose(eDbList::kAnime, 0);
        ui::cAnimePreviewBox* preview = d.dialog.AnimePreview();
        QVERIFY(preview->Running());
        QCOMPARE(preview->Frame(), 12);
        // The picture depends on the headless clock alone. The real wait only lets the ticker wake
        // and read that clock, so its length does not count as playing time.
        const auto at = [&](std::uint64_t ms) {
            m_Shell.m_TickMs = 1000 + ms;
            QTest::qWait(100);  // several wake-ups of the ticker, even on a busy machine
            return preview->Frame();
        };
        QCOMPARE(at(290), 12);  // 17 ticks
        QCOMPARE(at(300), 15);  // 18
        QCOMPARE(at(390), 15);  // 23
        QCOMPARE(at(400), 12);  // 24: round again

        d.Show(eDbList::kPicture);
        QVERIFY(!preview->Running());
        QVERIFY(!d.dialog.AnimeSetPreview()->Running());
        d.Show(eDbList::kAnime);
        QVERIFY(preview->Running());
        d.dialog.showMinimized();
        // The window state may change only after events are processed, so this check is repeated
        // for a while instead of being made once.
        QTRY_VERIFY(!preview->Running());
    }

    void PlayFollowsThePageAndStopsWithTheDialog() {
        cEdBgm a, b, wave;
        a.m_Path = starter::kTitleMusic;
        b.m_Path = starter::kFieldMusic;
        wave.m_Path = starter::kJumpSound;
        g_Project.m_Database.m_Bgms = {cEdBgm(), cEdBgm(), a, b, wave};
        {
            cDialog d;
            const auto play = [&](int line) {
                d.Choose(eDbList::kBgm, line);
                qobject_cast<QPushButton*>(d.Control(eDbList::kBgm, kDbPlayRow))->click();
            };
            // The empty path has to be tried first, since its checks need lists of requests and
            // messages that are still empty. The refused wave after it keeps its path in the
            // record.
            play(0);  // an empty path: nothing
            QVERIFY(m_Sound.m_Requests.empty());
            QVERIFY(m_Shell.m_Shown.empty());
            play(3);  // a WAV is no music
            QCOMPARE(m_Shell.m_Shown.back().text, text::Sjis("読み込み失敗！"));
            QCOMPARE(g_Project.m_Database.m_Bgms.at(4).m_Path, std::string(starter::kJumpSound));
            play(1);
            play(2);  // the second piece replaces the first
            QCOMPARE(m_Sound.m_Requests.back().path, NativePath(starter::kFieldMusic));
            QVERIFY(m_Sound.m_MusicPlaying);
        }
        // The dialog was never closed by a button; leaving the block destroys it, and that alone
        // must stop the music that was still playing one line earlier.
        QVERIFY(!m_Sound.m_MusicPlaying);
    }
};

QV_UI_TEST(DatabaseDialogTest)

#include "DatabaseDialogTest.moc"
