/*
 * Opens real command dialogs on a headless shell and sound and operates their controls, then
 * compares the dialog's working command, the messages shown and the sounds requested. The nested
 * dialog helper reaches a control by its field id and gives input through it, while modal windows
 * are answered by callbacks that must be set up before the click that opens them. The tests share
 * the global project and the current directory, so a new starter folder is opened before each test
 * and dropped after it. The later tests go on to the command list and the chooser, where an edit
 * reaches the bound vector only through OK.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "StarterFolder.h"
#include "TypeText.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/Project.h"
#include "code/CodeMessages.h"
#include "code/CodeSummary.h"
#include "flow/CommandDefaults.h"
#include "flow/CommandDialogRows.h"
#include "flow/CommandParamsSpeed.h"
#include "flow/FlowEditRows.h"
#include "media/SoundPreview.h"
#include "platform/Installed.h"
#include "platform/Sound.h"
#include "text/Sjis.h"
#include "ui/flow/CommandChooser.h"
#include "ui/flow/CommandDialog.h"
#include "ui/flow/CommandList.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/SjisText.h"

// The command dialogs driven as a user does: the checks of OK, enabling that
// follows a selection, the sound preview, and the command list around them.
class CommandDialogsTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    // The recording sound is declared before the installer that is built from it: members are
    // constructed in this order and destroyed in reverse, so the installer never outlives the
    // object it was given.
    platform::cHeadlessSound m_Sound;
    platform::cInstalled<platform::cSound> m_InstalledSound{m_Sound};
    std::unique_ptr<uitest::cStarterFolder> m_Folder;
    const cCommandListContext m_Flow{kHostFlow, false};

    // One command dialog opened on a new command of the given kind with its default values. The
    // tests read results from dialog.Working(), the command being edited, so nothing here touches
    // a command list.
    struct cDialog {
        ui::cCommandDialog dialog;
        cDialog(eCommandKind kind, const cCommandListContext& context)
            : dialog(nullptr, cmd::NewCommand(context.m_Host, HostKindNumber(context.m_Host, kind)), context, true) {
            dialog.show();
            // Qt gives keyboard focus only inside the active window, so without this the
            // setFocus() in Type would not take effect at once.
            QApplication::setActiveWindow(&dialog);
        }
        QWidget* Control(cmd::cFieldId id) { return dialog.Page()->RowControl(cmd::RowIdOf(id)); }
        QLabel* Label(cmd::cFieldId id) { return qobject_cast<QLabel*>(dialog.Page()->RowLabel(cmd::RowIdOf(id))); }
        // Setting the index from code does not emit activated(), which Qt keeps for choices made
        // by the user. It is emitted by hand so that whatever the dialog ties to a user's choice
        // runs too. The position is the row in the combo, not the stored value: in the sound list,
        // position 0 stores 1.
        void Choose(cmd::cFieldId id, int position) {
            auto* combo = qobject_cast<QComboBox*>(Control(id));
            combo->setCurrentIndex(position);
            emit combo->activated(position);
        }
        // Replaces the whole content: Ctrl+A and Backspace clear the default first, otherwise the
        // new text would be added to it. A value box then gets plain key clicks, while other boxes
        // go through TypeText, which the tests also use for Japanese names.
        void Type(cmd::cFieldId id, const QString& text) {
            QWidget* box = Control(id);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            if (qobject_cast<ui::cValueBox*>(box))
                QTest::keyClicks(box, text);
            else
                uitest::TypeText(box, text);
        }
        // isEnabled() is also false when a parent widget is disabled, so this tells whether the
        // user could really use the control.
        bool Enabled(cmd::cFieldId id) { return Control(id)->isEnabled(); }
        // OK: true when the dialog closed.
        bool Ok() {
            // A refused accept() leaves the dialog visible and its result at the initial Rejected,
            // so both conditions fail and the test can correct a field and call Ok() again on the
            // same dialog.
            dialog.accept();
            return dialog.result() == QDialog::Accepted && !dialog.isVisible();
        }
    };

    std::string LastMessage() const { return m_Shell.m_Shown.empty() ? std::string() : m_Shell.m_Shown.back().text; }

    // Answers the next modal dialog of type T once it is open.
    template <class T, class Answer>
    static void AnswerNext(Answer answer) {
        // Call this before the action that opens the dialog, because a modal dialog blocks its
        // caller until it closes. The timer is served by the dialog's own event loop and looks
        // every 5 ms. Other modal windows, such as a chooser still open, fail the cast and are
        // passed over.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            if (auto* shown = qobject_cast<T*>(QApplication::activeModalWidget())) {
                // The timer stops before the answer runs, so one call answers one dialog. It is
                // deleted later because this code is still running inside its own timeout signal.
                poll->stop();
                poll->deleteLater();
                answer(shown);
            }
        });
        poll->start();
    }

    static void ChooseKind(QWidget* chooser, const char* name) {
        // Returns straight after the click, so the failure below is reached only when no button
        // has the name. The name is given as UTF-8 and must match the whole caption.
        for (auto* button : chooser->findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(name)) return button->click();
        }
        QFAIL("no such kind in the chooser");
    }

private slots:
    void init() {
        // Qt Test runs init() before and cleanup() after each test function. Messages shown while
        // the folder opens are cleared, so LastMessage() and the checks for an empty list speak of
        // the test alone.
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->Open(m_Shell));
        m_Shell.m_Shown.clear();
    }
    void cleanup() { m_Folder.reset(); }

    void MovementRefusedByDistanceOverSpeedThenAccepted() {
        using namespace cmd;
        cDialog d(kCmdStraightMove, m_Flow);
        d.Choose(Move(kMoveSpeedType), 2);  // "速度と距離を指定"
        QVERIFY(!d.Enabled(Cmd(kTime)));
        QVERIFY(d.Enabled(Move(kMoveDistance)));
        d.Type(Move(kMoveDistance), QStringLiteral("1"));
        // The pair of values sits on the limit: with a distance of 1, a speed of 161 is refused
        // and 160 is accepted. Changing the distance moves that limit, so the two numbers belong
        // together.
        d.Type(Move(kMoveSpeed), QStringLiteral("161"));
        // The ratio line follows the fields.
        const QString ratioText = ui::FromSjis(DistanceOverSpeedRatioText(d.dialog.Working()));
        // The expected text is computed from the working command after both fields were typed, so
        // a label still showing an earlier ratio would not match. It must also be visible, as a
        // hidden label with the right text is of no use to the user.
        bool bShown = false;
        for (auto* label : d.dialog.findChildren<QLabel*>()) bShown |= label->text() == ratioText && label->isVisible();
        QVERIFY(bShown);

        QVERIFY(!d.Ok());
        QCOMPARE(LastMessage(), DistanceOverSpeedMessage());
        d.Type(Move(kMoveSpeed), QStringLiteral("160"));
        // The message of the refused attempt is still in the list, so the accepted one is checked
        // by an unchanged count and not by an empty list.
        const std::size_t shown = m_Shell.m_Shown.size();
        QVERIFY(d.Ok());
        QCOMPARE(m_Shell.m_Shown.size(), shown);
        QCOMPARE(d.dialog.Working().m_Move->m_Speed, 160);
        QCOMPARE(d.dialog.Working().m_Move->m_Distance, 1);
    }

    void CodeRefusedByTheCheckerThenAccepted() {
        cDialog d(kCmdRunCode, m_Flow);
        // The summary and its warning stand beside the statement.
        QStringList texts;
        for (auto* label : d.dialog.findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(ui::FromSjis(code::OverflowWarning())));
        QVERIFY(texts.contains(ui::FromSjis(code::LanguageSummary().front())));

        d.Type(cmd::Cmd(cmd::kText), QStringLiteral("hp=10"));
        QVERIFY(!d.Ok());
        // The checker names the whole text "hp=10" as one unknown token, because nothing separates
        // its parts. The statement accepted below has spaces around its operators.
        QCOMPARE(LastMessage(), code::MsgUnknownToken("hp=10"));
        d.Type(cmd::Cmd(cmd::kText), QStringLiteral("hp = hp + 10"));
        QVERIFY(d.Ok());
        QCOMPARE(d.dialog.Working().m_Text, std::string("hp = hp + 10"));
    }

    void ShotEnablingFollowsItsFormation() {
        using namespace cmd;
        cDialog d(kCmdShot, m_Flow);
        const cFieldId params[] = {Shot(kShotFormParam1), Shot(kShotFormParam2), Shot(kShotFormParam3)};
        struct {
            int formation;
            bool enabled[3];
            const char* secondLabel;
        } cases[] = {
            {3, {true, true, true}, "列の数"},         // "落雷"
            {4, {false, false, false}, "パラメータ"},  // "爆発"
            {2, {true, false, false}, "パラメータ"},   // "拡散"
        };
        // One dialog goes through all the cases, so every formation is entered from the one before
        // it and leftovers would show. The row for formation 2 must stay last: the check after the
        // loop reads the parameter that this choice fills with 30.
        for (const auto& c : cases) {
            d.Choose(Shot(kShotFormation), c.formation);
            for (int i = 0; i < 3; ++i) QCOMPARE(d.Enabled(params[i]), c.enabled[i]);
            QCOMPARE(d.Label(params[1])->text(), QString::fromUtf8(c.secondLabel));
        }
        QCOMPARE(d.dialog.Working().m_Shot->m_FormParam[0], int16_t(30));  // "拡散" brings its angle

        // The preview shows the chosen shot graphic from the shot sheet.
        auto* preview = d.dialog.findChild<ui::cPictureBox*>();
        QVERIFY(preview);
        // The image is kept by value, so it still holds the old picture when the preview changes.
        // QImage compares by content, which means graphic 2 has to look different from the default
        // one in the shot sheet.
        const QImage first = preview->Image();
        d.Type(Shot(kShotGraphic), QStringLiteral("2"));
        QVERIFY(preview->Image() != first);
    }

    void ChoosingASoundPlaysItOrSaysItFailed() {
        std::vector<cEdSound>& sounds = g_Project.m_Database.m_Sounds;
        // Three records give two rows, since the list starts at record 1: position 0 is record 1,
        // whose file is missing, and position 1 is record 2. Hit.wav holds just four bytes, which
        // is enough because the headless sound only notes the request. The record paths use
        // backslashes, the request a forward slash.
        sounds.resize(3);
        std::filesystem::create_directories("wave");
        std::ofstream("wave/Hit.wav") << "RIFF";
        sounds[1].m_Path = "wave\\Missing.wav";
        sounds[2].m_Path = "wave\\Hit.wav";

        cDialog d(kCmdPlaySound, m_Flow);  // lists the sounds from record 1
        d.Choose(cmd::Param(0), 0);
        QCOMPARE(LastMessage(), media::LoadFailedMessage());
        QCOMPARE(d.dialog.Working().m_Params[0], 1);  // the choice stays
        m_Shell.m_Shown.clear();
        d.Choose(cmd::Param(0), 1);
        QVERIFY(m_Shell.m_Shown.empty());
        QCOMPARE(m_Sound.m_Requests.back(), (platform::cSoundRequest{platform::eSoundKind::kWave, "wave/Hit.wav"}));

        // The BGM's "再生" plays the chosen music, looping as the command says.
        std::vector<cEdBgm>& bgms = g_Project.m_Database.m_Bgms;
        bgms.resize(2);
        std::filesystem::create_directories("bgm");
        std::ofstream("bgm/Field.ogg") << "OggS";
        bgms[1].m_Path = "bgm\\Field.ogg";
        cDialog bgm(kCmdPlayBgm, m_Flow);
        // click() toggles the box, so this relies on looping being off in a new command. The kind
        // of request expected below, kMusicLoop, proves that the flag was taken from the dialog.
        qobject_cast<QCheckBox*>(bgm.Control(cmd::Param(1)))->click();  // "ループ再生"
        for (QPushButton* button : bgm.dialog.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("再生")) button->click();
        }
        QCOMPARE(m_Sound.m_Requests.back(),
                 (platform::cSoundRequest{platform::eSoundKind::kMusicLoop, "bgm/Field.ogg"}));
        QVERIFY(m_Shell.m_Shown.empty());
    }

    // The music a command dialog started stops when it closes, OK or Cancel;
    // what played before it opened plays on.
    void MusicPlayedInADialogStopsWithIt() {
        std::vector<cEdBgm>& bgms = g_Project.m_Database.m_Bgms;
        bgms.resize(2);
        std::filesystem::create_directories("bgm");
        std::ofstream("bgm/Field.ogg") << "OggS";
        bgms[1].m_Path = "bgm\\Field.ogg";
        // Both ways of closing are tried, each in an inner block, so the dialog is closed and
        // destroyed before the check that the music has stopped.
        for (const bool ok : {true, false}) {
            {
                cDialog bgm(kCmdPlayBgm, m_Flow);
                qobject_cast<QCheckBox*>(bgm.Control(cmd::Param(1)))->click();  // "ループ再生"
                for (QPushButton* button : bgm.dialog.findChildren<QPushButton*>()) {
                    if (button->text() == QStringLiteral("再生")) button->click();
                }
                QVERIFY(m_Sound.MusicPlaying());
                if (ok)
                    bgm.Ok();
                else
                    bgm.dialog.reject();
            }
            QVERIFY(!m_Sound.MusicPlaying());
        }

        // This music is started without any command dialog. The sound dialog opened next may
        // silence only what it played itself: its wave stops when it is destroyed and the music
        // goes on.
        QVERIFY(media::PreviewBgm(bgms, 1, true));  // another window's preview
        {
            cDialog sound(kCmdPlaySound, m_Flow);
            sound.Choose(cmd::Param(0), 0);
            QVERIFY(m_Sound.m_WavePlaying);
        }
        QVERIFY(!m_Sound.m_WavePlaying);
        QVERIFY(m_Sound.MusicPlaying());
        QVERIFY(media::PreviewBgm(bgms, 0, true));
        QVERIFY(m_Shell.m_Shown.empty());
    }

    void CommandListInsertsEditsAndCancels() {
        std::vector<cEdCommand> commands{cmd::NewCommand(kHostFlow, kCmdWait)};
        QWidget window;
        auto* list = new ui::cCommandList(&window);
        // The list works on the bound vector itself, which is why the checks below read commands
        // directly. The vector is declared before the window and so outlives the list in it.
        list->Bind(commands, m_Flow);
        QSignalSpy changed(list, &ui::cCommandList::changed);
        window.show();
        QPushButton* insert = nullptr;
        QPushButton* edit = nullptr;
        // The buttons are found by caption, which is unambiguous only while the window holds a
        // single command list. The second list further down joins the same window after this
        // search.
        for (auto* button : window.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("挿入")) insert = button;
            if (button->text() == QStringLiteral("編集")) edit = button;
        }
        QVERIFY(insert && edit);

        // Insert: the chooser, then the kind's dialog; the row arrives only on OK.
        uitest::WhileOpen([&] { insert->click(); },
                          [&](QWidget* chooser) {
                              // The answer for the second dialog is armed while the chooser is
                              // open, before the kind is clicked, since that click leads to the
                              // next modal dialog. Rejecting it must leave the vector and the
                              // signal count as they were.
                              AnswerNext<ui::cCommandDialog>([](ui::cCommandDialog* dialog) { dialog->reject(); });
                              ChooseKind(chooser, "ゲームウエイト");
                          });
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(changed.count(), 0);
        uitest::WhileOpen([&] { insert->click(); },
                          [&](QWidget* chooser) {
                              AnswerNext<ui::cCommandDialog>([](ui::cCommandDialog* dialog) { dialog->accept(); });
                              ChooseKind(chooser, "ゲームウエイト");
                          });
        QCOMPARE(commands.size(), std::size_t(2));
        QCOMPARE(commands[0].Kind(), kCmdGameWait);  // in front of the selected row
        // The dialog was accepted untouched, so 20 is the default value of a new game wait.
        QCOMPARE(commands[0].m_Params[0], 20);
        QCOMPARE(changed.count(), 1);

        // Edit the selected row on a copy: OK writes it back, Cancel does not.
        list->List()->Select(ctl::cListSelection::Line(1));
        const auto editTime = [&](const QString& time, bool ok) {
            uitest::WhileOpen([&] { edit->click(); },
                              [&](QWidget* shown) {
                                  auto* dialog = qobject_cast<ui::cCommandDialog*>(shown);
                                  QVERIFY(dialog);
                                  QWidget* box = dialog->Page()->RowControl(cmd::RowIdOf(cmd::Cmd(cmd::kTime)));
                                  box->setFocus();
                                  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClick(box, Qt::Key_Backspace);
                                  QTest::keyClicks(box, time);
                                  ok ? dialog->accept() : dialog->reject();
                              });
        };
        editTime(QStringLiteral("25"), true);
        QCOMPARE(commands[1].m_Time, int16_t(25));
        editTime(QStringLiteral("99"), false);
        QCOMPARE(commands[1].m_Time, int16_t(25));
        // One signal from the insertion and one from the accepted edit; the cancelled edit adds
        // none.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list->List()->item(1)->text(), ui::FromSjis(CommandListLines(commands)[1]));

        // Paste keeps to the list's kind table: a wait is no item effect, a game wait is.
        auto* effects = new ui::cCommandList(&window);
        std::vector<cEdCommand> items;
        effects->Bind(items, {kHostItem, false});
        list->List()->Select(ctl::cListSelection::Line(1));
        QVERIFY(list->List()->Run(ctl::eListCommand::kCopy));
        effects->List()->Select(ctl::cListSelection::Line(0));  // the line after the last effect
        QVERIFY(!effects->List()->Run(ctl::eListCommand::kPaste));
        QVERIFY(items.empty());
        list->List()->Select(ctl::cListSelection::Line(0));
        QVERIFY(list->List()->Run(ctl::eListCommand::kCopy));
        QVERIFY(effects->List()->Run(ctl::eListCommand::kPaste));
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(items[0].Kind(), kCmdGameWait);
        QCOMPARE(int(items[0].m_Host), int(kHostItem));
    }

    void ChooserListsTheHostsKindsInOrder() {
        ui::cCommandChooser items(nullptr, kHostItem);
        QStringList names;
        for (auto* button : items.findChildren<QPushButton*>()) {
            if (button->text() != QStringLiteral("キャンセル")) names << button->text();
        }
        // One of the host's kind numbers has no button, hence the minus one. The order compared is
        // that of the child widgets as findChildren() returns them, not their place on the screen.
        QCOMPARE(names.size(), HostKindCount(kHostItem) - 1);
        QCOMPARE(names.front(), QStringLiteral("フローの変更"));
        QCOMPARE(names.back(), QStringLiteral("コードの実行"));
    }
};

QV_UI_TEST(CommandDialogsTest)
#include "CommandDialogsTest.moc"
