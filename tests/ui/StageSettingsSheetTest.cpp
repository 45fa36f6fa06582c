#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "UiTest.h"
#include "app/Project.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "stage/StageAdvancedRows.h"
#include "stage/StageBasicRows.h"
#include "stage/StageCollisionRows.h"
#include "text/Sjis.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/RowsPage.h"
#include "ui/stage/StageSettingsSheet.h"

// The stage settings sheet over the current stage, driven as a user does.
class StageSettingsSheetTest : public QObject {
    Q_OBJECT

    enum { kSizePage, kBasicPage, kAdvancedPage, kCollisionPage };

    // Declared before m_InstalledShell, which refers to it and must be destroyed first.
    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};
    QTemporaryDir m_Folder;
    QString m_PreviousFolder;

    // The row of `rows` labelled `label`.
    template <class R>
    static std::size_t Row(const std::vector<ctl::cDialogRow<R>>& rows, std::string_view label) {
        // The tables hold their labels in Shift_JIS, so the label is converted before comparing.
        // The first match wins, and a label that is not found aborts the run, so a renamed row
        // cannot go unnoticed.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].label == text::Sjis(label)) return i;
        }
        qFatal("no row %s", std::string(label).c_str());
    }

    struct cSheet {
        ui::cStageSettingsSheet sheet;
        cSheet() {
            sheet.show();
            // Keys and focus reach the sheet's controls only while it is the active window.
            QApplication::setActiveWindow(&sheet);
        }
        // Row `row` of the table of page `page`, reached by its name.
        QWidget* Control(int page, std::size_t row) const {
            // The row's index gives its id in the page's table, and the id gives the control on
            // that page. Any page other than the first three is looked up in the collision table.
            const std::string& id = page == kSizePage       ? StageSizeRows().at(row).id
                                    : page == kBasicPage    ? StageBasicRows().at(row).id
                                    : page == kAdvancedPage ? StageAdvancedRows().at(row).id
                                                            : StageCollisionRows().at(row).id;
            return sheet.RowsPage(page)->RowControl(id);
        }
        QLineEdit* Line(int page, std::size_t row) const {
            // A row's control is either a line edit itself or a widget that contains one.
            auto* line = qobject_cast<QLineEdit*>(Control(page, row));
            return line ? line : Control(page, row)->findChild<QLineEdit*>();
        }
        double Value(int page, std::size_t row) const {
            // For rows whose control is a value box; others have no number to read.
            return qobject_cast<ui::cValueBox*>(Control(page, row))->Value();
        }
        void Type(int page, std::size_t row, const QString& text) {
            // The page must be showing before its control can take the focus. Pages 0 and 1 both
            // give tab 0, page 2 gives tab 1 and page 3 gives tab 2.
            sheet.SetCurrentPage(std::max(page - 1, 0));  // the size and the basic rows share a tab
            QWidget* box = Control(page, row);
            if (!qobject_cast<ui::cValueBox*>(box)) box = Line(page, row);
            box->setFocus();
            // Selecting everything first makes the text replace the old value: "40" typed over 30
            // gives 40. No Enter follows, so the sheet has to take the value as typed.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        }
        void Click(int page, std::size_t row) {
            sheet.SetCurrentPage(std::max(page - 1, 0));
            auto* check = qobject_cast<QCheckBox*>(Control(page, row));
            // Clicks near the left edge, on the box itself, since the middle of a wide check box
            // can lie beyond its label and miss.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        }
    };

    static std::size_t FrameRate() { return Row(StageAdvancedRows(), "フレームレート"); }
    static std::size_t StatusWindow() { return Row(StageBasicRows(), "ステータスウインドウを表示する"); }

private slots:
    void init() {
        // Clears the messages and answers left by the previous test. The object stays the same, so
        // it remains installed.
        m_Shell = {};
        m_PreviousFolder = QDir::currentPath();
        QDir::setCurrent(m_Folder.path());
        cEdStage& stage = g_Project.m_Stage;
        stage.Reset();
        stage.SetSize(30, 15, 0, 0);
        stage.m_Name = text::Sjis("森の道");
        stage.m_FrameRate = 75;
        stage.m_Backgrounds[0].colourNumber = 40;
        // A mark on one block, which applying the sheet and resizing the stage must both preserve.
        stage.BlockAt(3, 4).m_ActionX = 7;
        // Comes last, so that the stage counts as unmodified and a later Modified is the sheet's
        // doing.
        g_Project.m_Docs.Saved(kDocStage);
    }
    void cleanup() { QDir::setCurrent(m_PreviousFolder); }

    void OpensOnTheStageValues() {
        cSheet s;
        QCOMPARE(s.Value(kSizePage, 0), 30.0);
        QCOMPARE(s.Value(kAdvancedPage, FrameRate()), 75.0);
        QCOMPARE(s.Line(kBasicPage, 0)->text(), QStringLiteral("森の道"));
        QCOMPARE(qobject_cast<QCheckBox*>(s.Control(kBasicPage, StatusWindow()))->isChecked(), true);
        QCOMPARE(s.sheet.Backgrounds()->item(0)->text(), QStringLiteral("○ 色番号40"));
        QVERIFY(!s.sheet.MemoryText()->text().isEmpty());
    }

    void ApplyWritesEveryPageIntoTheStage() {
        cSheet s;
        s.sheet.SetCurrentPage(1);
        // One step up, from 75 to 76.
        QTest::keyClick(s.Control(kAdvancedPage, FrameRate()), Qt::Key_Up);
        s.Click(kBasicPage, StatusWindow());
        QCOMPARE(g_Project.m_Stage.m_FrameRate, 75);  // nothing reaches the stage before 適用
        s.sheet.ApplyButton()->click();

        cEdStage& stage = g_Project.m_Stage;
        QCOMPARE(stage.m_FrameRate, 76);
        QCOMPARE(stage.m_StatusWindow, 0);
        // Values that were not edited must come through Apply unchanged, along with the stage's
        // blocks.
        QCOMPARE(stage.m_Name, text::Sjis("森の道"));
        QCOMPARE(stage.m_Width, 30);
        QCOMPARE(stage.BlockAt(3, 4).m_ActionX, 7);
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));
        // Apply writes the values but, unlike OK, keeps the sheet open.
        QVERIFY(s.sheet.isVisible());
    }

    void CancelLeavesTheStageUntouched() {
        cSheet s;
        s.sheet.SetCurrentPage(1);
        QTest::keyClick(s.Control(kAdvancedPage, FrameRate()), Qt::Key_Up);
        s.Type(kSizePage, 0, QStringLiteral("40"));
        // The deletion affects the sheet's list only; the stage still has its one background after
        // Cancel.
        s.sheet.Backgrounds()->Run(ctl::eListCommand::kDelete);
        s.sheet.CancelButton()->click();
        const cEdStage& stage = g_Project.m_Stage;
        QCOMPARE(stage.m_FrameRate, 75);
        QCOMPARE(stage.m_Width, 30);
        QCOMPARE(stage.m_Backgrounds.size(), std::size_t{1});
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));
    }

    // Sizing up an entered size shows its memory figures and nothing else:
    // the undo history survives a cancelled sheet and goes only with a resize.
    void OnlyAResizeCarriedOutEmptiesTheUndoHistory() {
        cEdEditState& state = g_Project.m_EditState;
        const bool wasOpen = g_Project.m_bStageOpen;
        g_Project.m_bStageOpen = true;
        state.RebuildHistory(g_Project.m_Stage);
        // Written directly, so it adds no undo step; it gives Clear something to remove, and that
        // clearing is the single step counted below.
        g_Project.m_Stage.BlockAt(1, 1).graphic = 5;
        // Queued beforehand, because the shell answers Clear's question from this list.
        m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
        cEditTarget target = g_Project.EditTarget();
        QVERIFY(state.Clear(target, kClearBlocks));
        {
            cSheet s;
            s.Type(kSizePage, 0, QStringLiteral("50"));
            s.Type(kSizePage, 2, QStringLiteral("20"));
            s.sheet.CancelButton()->click();
        }
        // Both typed sizes were only measured, never carried out, so the step is still there.
        QCOMPARE(state.History().UndoDepth(), 1);
        {
            cSheet s;
            s.Type(kSizePage, 0, QStringLiteral("40"));
            s.sheet.OkButton()->click();
        }
        QCOMPARE(g_Project.m_Stage.m_Width, 40);
        QCOMPARE(state.History().UndoDepth(), 0);
        g_Project.m_bStageOpen = wasOpen;
    }

    void TooSmallWidthAppliesTheSmallestStage() {
        cSheet s;
        s.Type(kSizePage, 0, QStringLiteral("10"));
        s.sheet.OkButton()->click();
        // 10 is raised to the smallest width, 20, while the height stays at 15.
        QCOMPARE(g_Project.m_Stage.m_Width, 20);
        QCOMPARE(g_Project.m_Stage.m_Height, 15);
        QCOMPARE(g_Project.m_Stage.BlockAt(3, 4).m_ActionX, 7);
        QCOMPARE(m_Shell.m_Progress.size(), std::size_t{1});
    }

    void BackgroundDialogInsertsAndEditsInTheWorkingCopy() {
        cSheet s;
        // The dialog's answer, given once it is up: OK after ticking its first box, or キャンセル.
        const auto answer = [](bool ok) {
            // Has to be queued before the button is clicked: the click does not return until the
            // modal dialog closes, and the timer fires in the dialog's own event loop.
            QTimer::singleShot(0, [ok] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("背景"));
                dialog->findChild<QCheckBox*>()->click();
                ok ? dialog->accept() : dialog->reject();
            });
        };
        auto* list = s.sheet.Backgrounds();
        const auto clickButton = [&](const QString& text) {
            for (QPushButton* b : s.sheet.findChildren<QPushButton*>()) {
                if (b->text() == text) return b->click();
            }
            QFAIL("no button");
        };
        answer(true);
        clickButton(QStringLiteral("挿入"));  // before the chosen line
        QCOMPARE(list->count(), 3);           // two records and the line to insert at the end
        QCOMPARE(list->item(1)->text(), QStringLiteral("○ 色番号40"));
        const QString inserted = list->item(0)->text();
        // The box is ticked this time too, but the dialog is cancelled, so the record's text must
        // not change.
        answer(false);
        clickButton(QStringLiteral("編集"));
        QCOMPARE(list->item(0)->text(), inserted);
        QVERIFY(s.sheet.ApplyButton()->isEnabled());
        // The list already holds two records, but the stage still has one until Apply.
        QCOMPARE(g_Project.m_Stage.m_Backgrounds.size(), std::size_t{1});
        s.sheet.ApplyButton()->click();
        QCOMPARE(g_Project.m_Stage.m_Backgrounds.size(), std::size_t{2});
        // The new record went in before the old one, which moves to index 1 with its colour 40.
        QCOMPARE(g_Project.m_Stage.m_Backgrounds[1].colourNumber, 40);
    }

    void ScrollLimitCheckBoxEnablesItsValueAndHiddenWidth() {
        g_Project.m_Stage.m_ScrollMaxX = 25;
        cSheet s;
        const std::size_t check = Row(StageBasicRows(), "横スクロールの最大値（右端）を設定 →");
        // The value sits in the row after its check box. It is disabled at first, although the
        // stage already holds 25.
        QVERIFY(!s.Control(kBasicPage, check + 1)->isEnabled());
        QVERIFY(!s.sheet.HiddenWidthLabel(1)->isEnabled());
        s.Click(kBasicPage, check);
        QVERIFY(s.Control(kBasicPage, check + 1)->isEnabled());
        QVERIFY(s.sheet.HiddenWidthLabel(1)->isEnabled());
        // The columns right of the limit: 30 - 25 - 1 = 4. Typing a width of 40 makes it 40 - 25 -
        // 1 = 14 at once, without Apply.
        QCOMPARE(s.sheet.HiddenWidthLabel(1)->text(), QStringLiteral("隠れる幅 4(bl)"));
        s.Type(kSizePage, 0, QStringLiteral("40"));  // a wider stage hides more
        QCOMPARE(s.sheet.HiddenWidthLabel(1)->text(), QStringLiteral("隠れる幅 14(bl)"));
    }

    // "再生" plays the chosen entry with the loop setting of the sheet, and
    // tells the user when the entry's file is missing.
    void PlayButtonPreviewsTheChosenBgm() {
        platform::cHeadlessSound sound;
        const platform::cInstalled<platform::cSound> installed(sound);
        QDir().mkpath(QStringLiteral("bgm"));
        // Opening for writing creates an empty file, which is enough because the headless sound
        // only records the request.
        QFile(QStringLiteral("bgm/field.ogg")).open(QIODevice::WriteOnly);
        std::vector<cEdBgm>& bgms = g_Project.m_Database.m_Bgms;
        // A copy, put back at the end because the database is global.
        const std::vector<cEdBgm> previous = bgms;
        bgms.assign(3, cEdBgm());
        // Stored with a backslash, while the file above was made with a forward slash, so the
        // preview has to find it on either kind of system.
        bgms[1].m_Path = "bgm\\field.ogg";
        bgms[2].m_Path = "bgm\\gone.ogg";
        g_Project.m_Stage.m_Bgm = 1;
        g_Project.m_Stage.m_BgmLoop = 1;
        {
            cSheet s;
            QPushButton* play = nullptr;
            for (QPushButton* button : s.sheet.findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("再生")) play = button;
            QVERIFY(play && play->isEnabled());
            play->click();
            QCOMPARE(sound.m_Requests.size(), std::size_t{1});
            QCOMPARE(sound.m_Requests[0].kind, platform::eSoundKind::kMusicLoop);
            QVERIFY(sound.MusicPlaying());
            QVERIFY(m_Shell.m_Shown.empty());

            const std::size_t bgm = Row(StageBasicRows(), "BGM");
            // Moves the choice from entry 1 to entry 2, whose file does not exist. The stage still
            // says 1, so the button must go by the sheet's choice.
            QTest::keyClick(s.Control(kBasicPage, bgm), Qt::Key_Down);
            play->click();
            QCOMPARE(sound.m_Requests.size(), std::size_t{1});  // nothing to play
            QCOMPARE(m_Shell.m_Shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(text::SjisToUtf8(m_Shell.m_Shown[0].text)),
                     QStringLiteral("読み込み失敗！"));
            QVERIFY(sound.MusicPlaying());  // a failed preview leaves the music as it was
        }
        // The sound was installed outside the sheet's block, so it is still there to be stopped
        // when the sheet is destroyed.
        QVERIFY2(!sound.MusicPlaying(), "the looping preview stops with the sheet");
        bgms = previous;
    }
};
QV_UI_TEST(StageSettingsSheetTest)

#include "StageSettingsSheetTest.moc"
