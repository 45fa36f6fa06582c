/*
 * Drives the object data dialogs through simulated mouse and key input and checks what reaches
 * g_Project. Each test starts from a freshly opened starter project in which character entry 1 of
 * the stage palette is the source that a placed character inherits from. A dialog is opened by one
 * callback of WhileOpen and worked by another, which ends by pressing OK or Cancel. The checks
 * then compare the placed object, its palette entry, the stage document's modified mark and the
 * undo steps.
 */
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "CanvasInput.h"
#include "ShownFrame.h"
#include "StarterFolder.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/Project.h"
#include "flow/CommandDefaults.h"
#include "ui/app/MainFrame.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/flow/CommandList.h"
#include "ui/controls/RowsPage.h"
#include "ui/objects/ObjectSheet.h"
#include "ui/controls/SheetPicker.h"
#include "ui/palette/PaletteGrid.h"
#include "ui/palette/PaletteWindow.h"
#include "ui/palette/PaletteWindows.h"

// The object data dialogs as a person opens them on the starter project's
// stage: from the canvas and from a palette window.
class ObjectDialogsTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    std::unique_ptr<uitest::cStarterFolder> m_Folder;
    std::unique_ptr<ui::cMainFrame> m_Frame;

    static constexpr QPoint kCell{3, 2};
    static cEdChara& Placed() { return g_Project.m_Stage.CharaAt(kCell.x(), kCell.y()); }
    static cEdChara& StageEntry() { return g_Project.m_Stage.m_Palette.m_Charas.at(1); }

    // Row `row` of box `box` (in page and box order) of the open character dialog.
    template <class W>
    static W* Control(ui::cObjectSheetBase* sheet, std::size_t box, std::size_t row) {
        // Walks the pages and takes each page's box count off `box` until the rest falls inside
        // the current page. If page 0 held 4 boxes, box 5 would become box 1 of page 1.
        for (int page = 0; page < kCharaRowPages; ++page) {
            const tObjectPage<cEdChara>& boxes = CharaPage(page);
            if (box >= boxes.size()) {
                box -= boxes.size();
                continue;
            }
            // The row's id links the page table to the widget built for it. A widget of another
            // type casts to null and ends the run through qFatal, so callers use the result
            // unchecked.
            auto* control = qobject_cast<W*>(sheet->RowsPages().at(page)->RowControl(boxes[box].rows.at(row).id));
            if (!control) qFatal("no such control");
            return control;
        }
        qFatal("no such box");
    }
    void RightDoubleClick(QPoint cell) {
        uitest::SendCellMouse(*m_Frame->Canvas(), QEvent::MouseButtonDblClick, cell, Qt::RightButton, Qt::RightButton);
    }
    // Opens the placed character's dialog, renames it and takes its faction
    // from its source, then presses `button`.
    void EditPlaced(bool ok) {
        uitest::WhileOpen([&] { RightDoubleClick(kCell); },
                          [&](QWidget* shown) {
                              auto* sheet = qobject_cast<ui::cObjectSheetBase*>(shown);
                              QVERIFY(sheet);
                              QCOMPARE(sheet->windowTitle(), QStringLiteral("キャラデータ"));
                              // A placed character is not an entry of a palette list, so the
                              // dialog has no entry number to show and nothing to step to.
                              QVERIFY(sheet->EntryNumber(0)->isHidden());
                              QVERIFY(!sheet->StepButton(0, 1)->isEnabled());
                              // Box 1 "基本": the name's group, then the control's, then the faction's.
                              auto* name = Control<ui::cTextLine>(sheet, 1, 1);
                              QCOMPARE(name->text(), QStringLiteral("placed"));
                              name->selectAll();
                              QTest::keyClick(name, Qt::Key_Backspace);
                              QTest::keyClicks(name, QStringLiteral("renamed"));
                              auto* faction = Control<ui::cValueBox>(sheet, 1, 5);
                              // init() cleared this flag, so the faction starts as the character's
                              // own 1 and can be edited.
                              QVERIFY(faction->isEnabled());
                              Control<QCheckBox>(sheet, 1, 4)->click();
                              // The source's faction shows at once and cannot be changed.
                              QVERIFY(!faction->isEnabled());
                              // 5 is the faction of stage entry 1; the character's own was 1, so
                              // the text proves that the source was read.
                              QCOMPARE(faction->Box().text, std::string("5"));
                              (ok ? sheet->OkButton() : sheet->CancelButton())->click();
                          });
        // Qt delivers window shortcuts by the active window, so the frame is made active again
        // before a test sends Ctrl+Z to it.
        QApplication::setActiveWindow(m_Frame.get());
    }

private slots:
    // Runs before each test function: opens the project again, gives the entry and the character
    // known values, marks the stage saved and only then builds the frame over it.
    void init() {
        m_Shell = {};
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->OpenWithStage(m_Shell));
        std::vector<cEdChara>& entries = g_Project.m_Stage.m_Palette.m_Charas;
        QVERIFY(entries.size() >= 2);
        entries.resize(3, entries[1]);  // entry 1 has a neighbour to step to
        StageEntry().m_Faction = 5;
        StageEntry().m_HP = 10;
        // Copied after the two values above are set, so the character starts with HP 10 like its
        // source, while its faction is then set apart: 1 against 5.
        cEdChara placed = StageEntry();
        placed.m_Name = "placed";
        placed.m_Faction = 1;
        placed.inheritSource = kInheritStage;
        placed.paletteIndex = 1;
        // With all flags cleared and only 23 set, HP follows the entry and the faction does not.
        // The edit test relies on the second, the palette test on the first.
        placed.m_bbInherit = cInheritFlags<kCharaGroupCount>();
        placed.m_bbInherit[23] = 1;  // HP
        Placed() = placed;
        // Clears the modified mark that tests later read, so a mark seen there comes from the
        // dialog.
        g_Project.m_Docs.Saved(kDocStage);
        m_Frame = uitest::ShowMainFrame();
    }
    void cleanup() {
        // The frame goes before the folder whose project it shows.
        m_Frame.reset();
        m_Folder.reset();
    }

    void OkOnAPlacedCharacterIsOneUndoStep() {
        const cEdChara before = Placed();
        EditPlaced(true);
        QCOMPARE(QString::fromStdString(Placed().m_Name), QStringLiteral("renamed"));
        QCOMPARE(int(Placed().m_Faction), 5);
        QCOMPARE(int(Placed().m_bbInherit[2]), 1);
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));
        QCOMPARE(g_Project.m_EditState.Layer(), int(kPaletteBlocks));  // switched for the dialog and back

        QTest::keyClick(m_Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(Placed().m_Name), QStringLiteral("placed"));
        QVERIFY(Placed() == before);
        QTest::keyClick(m_Frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Placed() == before);  // there was only the one step
    }

    void CancelChangesNothing() {
        const cEdChara before = Placed();
        EditPlaced(false);
        QVERIFY(Placed() == before);
        QCOMPARE(QString::fromStdString(Placed().m_Name), QStringLiteral("placed"));
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));
    }

    // "一覧" shows the character sheet; a click on a cell picks its number.
    void TheGraphicIsPickedFromTheSheet() {
        uitest::WhileOpen([&] { RightDoubleClick(kCell); },
                          [&](QWidget* shown) {
                              auto* sheet = qobject_cast<ui::cObjectSheetBase*>(shown);
                              QVERIFY(sheet);
                              // Buttons on a page that is not current are not visible, so the page
                              // must be switched before the visibility check below can find the
                              // right one.
                              sheet->SetCurrentPage(1);
                              QPushButton* list = nullptr;
                              for (QPushButton* b : sheet->findChildren<QPushButton*>()) {
                                  if (b->text() == QStringLiteral("一覧") && b->isVisible()) {
                                      list = b;
                                      break;  // the graphic's comes before the mark's
                                  }
                              }
                              QVERIFY(list);
                              // The picker opens on top of the object dialog, so its WhileOpen
                              // runs inside the outer one and must finish before OK is pressed.
                              uitest::WhileOpen([&] { list->click(); },
                                                [&](QWidget* picker) {
                                                    auto* dialog = qobject_cast<ui::cSheetPicker*>(picker);
                                                    QVERIFY(dialog);
                                                    // Column 1, row 3 of 32-dot cells: number 18 (numbers run down the
                                                    // columns).
                                                    QTest::mouseClick(dialog->Sheet(), Qt::LeftButton, {},
                                                                      QPoint(32 + 5, 96 + 5));
                                                });
                              sheet->OkButton()->click();
                          });
        // The click at (37, 101) falls in column 37 / 32 = 1 and row 101 / 32 = 3. The picked
        // number goes first to the object dialog and with its OK to the character.
        QCOMPARE(int(Placed().graphic), 18);
    }

    // A placed item shares its effects with the stage entry it was copied
    // from; changing them in its dialog leaves the entry's alone.
    void AnItemsEffectsChangeOnTheirOwn() {
        constexpr QPoint cell{5, 2};
        cEdStage& stage = g_Project.m_Stage;
        std::vector<cEdItem>& entries = stage.m_Palette.m_Items;
        QVERIFY(entries.size() >= 2);
        entries[1].m_Effects.Assign({cmd::NewCommand(kHostItem, HostKindNumber(kHostItem, kCmdGameWait)),
                                     cmd::NewCommand(kHostItem, HostKindNumber(kHostItem, kCmdStageClear))});
        // The block and the character at the cell are emptied so that neither stands in for the
        // item when the cell is double-clicked.
        stage.BlockAt(cell.x(), cell.y()) = cEdBlock();
        stage.CharaAt(cell.x(), cell.y()) = cEdChara();
        cEdItem& placed = stage.ItemAt(cell.x(), cell.y());
        placed = entries[1];
        placed.inheritSource = kInheritNone;
        // The test means something only if the copy starts out sharing its effect list, so that is
        // checked first.
        QVERIFY(placed.m_Effects.SharedWith(entries[1].m_Effects));
        g_Project.m_EditState.SetLayer(kPaletteItems);
        // The first effect deleted with the Delete key, then キャンセル or OK.
        const auto deleteFirst = [&](bool ok) {
            uitest::WhileOpen([&] { RightDoubleClick(cell); },
                              [&](QWidget* shown) {
                                  auto* sheet = qobject_cast<ui::cObjectSheetBase*>(shown);
                                  QVERIFY(sheet && sheet->Effects());
                                  ui::cRecordList* list = sheet->Effects()->List();
                                  auto* tabs = sheet->findChild<QTabWidget*>();
                                  QVERIFY(tabs);
                                  // The effects sit on one tab of the dialog; that tab is made
                                  // current so the list can be shown and take focus for the Delete
                                  // key.
                                  for (int page = 0; page < tabs->count(); ++page) {
                                      if (tabs->widget(page)->isAncestorOf(list)) tabs->setCurrentIndex(page);
                                  }
                                  list->Select(ctl::cListSelection::Line(0));
                                  QApplication::setActiveWindow(sheet);
                                  list->setFocus();
                                  QTest::keyClick(list, Qt::Key_Delete);
                                  // Both rounds start from two effects and the end line, three
                                  // rows, so two must be left; in the second round this also shows
                                  // that Cancel kept both effects.
                                  QCOMPARE(list->count(), 2);  // one effect and the end line
                                  (ok ? sheet->OkButton() : sheet->CancelButton())->click();
                              });
            QApplication::setActiveWindow(m_Frame.get());
        };
        deleteFirst(false);
        QVERIFY(placed.m_Effects.SharedWith(entries[1].m_Effects));
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));
        deleteFirst(true);
        // After OK the placed item has its own list: the wait is gone, the stage clear moved to
        // index 0, and the palette entry still has both.
        QCOMPARE(placed.m_Effects.size(), std::size_t(1));
        QCOMPARE(placed.m_Effects[0].Kind(), kCmdStageClear);
        QCOMPARE(entries[1].m_Effects.size(), std::size_t(2));
        cEditTarget target = g_Project.EditTarget();
        QVERIFY(g_Project.m_EditState.Undo(target));
        QCOMPARE(stage.ItemAt(cell.x(), cell.y()).m_Effects.size(), std::size_t(2));
    }

    // A stage entry edited from its window reaches the placed objects that inherit from it.
    void AStageEntryReachesWhatInheritsFromIt() {
        g_Project.m_EditState.SetLayer(kPaletteCharas);
        m_Frame->Palettes().ShowFor(kPaletteCharas);
        ui::cPaletteGrid* grid = m_Frame->Palettes().Window(kPaletteStage, kPaletteCharas)->Grid();
        uitest::WhileOpen(
            [&] { QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->EntryRect(1).center()); },
            [&](QWidget* shown) {
                auto* sheet = qobject_cast<ui::cObjectSheetBase*>(shown);
                QVERIFY(sheet);
                QCOMPARE(sheet->EntryNumber(2)->text(), QStringLiteral("No.1"));
                QVERIFY(!sheet->EntryNumber(2)->isHidden());
                QVERIFY(!sheet->StepButton(2, -1)->isEnabled());
                QVERIFY(sheet->StepButton(2, 1)->isEnabled());
                // Page "3", box "能力": HP after its "継承→" box. A stage
                // entry offers no stage palette to inherit from.
                const std::size_t powerBox = 5;
                auto* hp = Control<ui::cValueBox>(sheet, powerBox, 1);
                hp->selectAll();
                QTest::keyClicks(hp, QStringLiteral("77"));
                sheet->OkButton()->click();
            });
        QCOMPARE(StageEntry().m_HP, 77);
        // The dialog was not opened on this character; its HP goes from 10 to 77 because flag 23
        // marks it as inherited from entry 1.
        QCOMPARE(Placed().m_HP, 77);
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));
    }
};

QV_UI_TEST(ObjectDialogsTest)
#include "ObjectDialogsTest.moc"
