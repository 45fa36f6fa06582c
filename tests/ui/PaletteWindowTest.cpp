/*
 * Opens the palette windows over a plain QWidget, with no main frame, and checks how they act on
 * the edit state, the palette lists and each other. A test builds a cWindows for one layer,
 * presses grid entries or triggers actions on its windows, and then reads the brush, tool,
 * document marks or list from g_Project. List changes are also counted by listening for notices.
 * Since edits go straight into the global project, init() opens it again and rebuilds the stage
 * items for each test.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "StarterFolder.h"
#include "UiTest.h"
#include "WhileOpen.h"
#include "app/Project.h"
#include "settings/ToolWindowSlots.h"
#include "support/HeardNotices.h"
#include "text/Sjis.h"
#include "ui/canvas/PictureCache.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/ValueBox.h"
#include "ui/palette/GroupInfoWindow.h"
#include "ui/palette/PaletteGrid.h"
#include "ui/palette/PaletteWindow.h"
#include "ui/palette/PaletteWindows.h"

// The palette windows over the starter project with its sample stage open.
class PaletteWindowTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    std::unique_ptr<uitest::cStarterFolder> m_Folder;

    struct cWindows {
        // Declared in this order because the windows take a pointer to `main` and must be
        // destroyed before it.
        QWidget main;
        ui::cPaletteWindows windows{&main, ui::g_PictureCache};
        explicit cWindows(int layer) {
            g_Project.m_EditState.SetLayer(layer);
            windows.ShowFor(layer);
        }
        ui::cPaletteWindow* Window(ePaletteKind palette, ePaletteObject kind) const {
            return windows.Window(palette, kind);
        }
        // A press of `button` on an entry of a window's grid.
        static void Press(ui::cPaletteWindow* window, std::size_t entry, Qt::MouseButton button) {
            ui::cPaletteGrid* grid = window->Grid();
            QTest::mouseClick(grid->viewport(), button, {}, grid->EntryRect(entry).center());
        }
        // Right-clicks an entry with the menu mode and picks `item` from its menu.
        static void MenuItem(ui::cPaletteWindow* window, std::size_t entry, const char* item) {
            uitest::WhileOpen([&] { Press(window, entry, Qt::RightButton); },
                              [&](QWidget* shown) {
                                  auto* menu = qobject_cast<QMenu*>(shown);
                                  QVERIFY(menu);
                                  for (QAction* action : menu->actions()) {
                                      if (action->text() == QString::fromUtf8(item)) {
                                          QVERIFY(action->isEnabled());
                                          // The menu is closed before the action runs, and the
                                          // return keeps the loop from going on to QFAIL, which
                                          // reports that no action had the wanted text.
                                          menu->close();
                                          action->trigger();
                                          return;
                                      }
                                  }
                                  QFAIL(item);
                              });
        }
    };

    static bool ListNotices(const cDocNotice& notice) { return notice.change == eDocChange::kList; }
    static std::vector<cEdItem>& StageItems() { return g_Project.m_Stage.m_Palette.m_Items; }
    static QStringList Names(const std::vector<cEdItem>& list) {
        QStringList names;
        // Starts at 1 because entry 0 is the empty one that erases, so six stored items give five
        // names.
        for (std::size_t i = 1; i < list.size(); ++i) names << QString::fromStdString(list[i].m_Name);
        return names;
    }

private slots:
    void init() {
        m_Shell = {};
        m_Folder = std::make_unique<uitest::cStarterFolder>();
        QVERIFY(m_Folder->OpenWithStage(m_Shell));
        // Five stage items that tell themselves apart.
        std::vector<cEdItem>& items = StageItems();
        // Keeps only entry 0 and adds copies of the common palette's item 1, named s1 to s5 to
        // match their indexes, so a list order can be read from the names.
        items.resize(1);
        for (int i = 1; i <= 5; ++i) {
            cEdItem& item = items.emplace_back(g_Project.m_CommonPalette.m_Items.at(1));
            item.inheritSource = kInheritNone;
            item.m_Name = "s" + std::to_string(i);
        }
        g_Project.m_Docs.Saved(kDocStage);
        g_Project.m_Docs.Saved(kDocCommonPalette);
    }
    void cleanup() { m_Folder.reset(); }

    void OnlyTheCurrentLayersWindowsShow() {
        cWindows w(kPaletteItems);
        QVERIFY(w.Window(kPaletteCommon, kPaletteItems)->isVisible());
        QVERIFY(w.Window(kPaletteStage, kPaletteItems)->isVisible());
        QVERIFY(!w.Window(kPaletteStage, kPaletteBlocks)->isVisible());
        QVERIFY(!w.windows.GroupInfo()->isVisible());
        QCOMPARE(w.Window(kPaletteStage, kPaletteCharas)->windowTitle(), QStringLiteral("[ステージ]キャラパレット"));

        // With the view option off, the common window stays hidden even for the current layer.
        // ShowFor applies this, so it is called again after the option and the layer change.
        SetViewShown(g_Project.m_EditConfig, eViewOption::kCommonPalettes, false);
        g_Project.m_EditState.SetLayer(kPaletteCharas);
        w.windows.ShowFor(kPaletteCharas);
        QVERIFY(!w.Window(kPaletteCommon, kPaletteCharas)->isVisible());
        QVERIFY(w.Window(kPaletteStage, kPaletteCharas)->isVisible());
        QVERIFY(!w.Window(kPaletteStage, kPaletteItems)->isVisible());
        QVERIFY(w.windows.GroupInfo()->isVisible());
    }

    void AMissingToolbarBitmapGivesTextButtons() {
        // Removed before the windows are built, so they cannot find it. The fill tool still has an
        // icon and so does not depend on this bitmap, while the right-click button falls back to
        // its text.
        QVERIFY(QFile::remove(QStringLiteral("e_bmp/ToolBar_PltEdit.bmp")));
        cWindows w(kPaletteBlocks);
        ui::cPaletteWindow* window = w.Window(kPaletteCommon, kPaletteBlocks);
        QVERIFY(!window->ToolAction(kToolFill)->icon().isNull());
        QVERIFY(window->RightClickAction(kRightClickMenu)->icon().isNull());
        QCOMPARE(window->RightClickAction(kRightClickMenu)->text(), QStringLiteral("右クリックでメニュー"));
    }

    void AClickTakesTheBrushAndToolsShowInEveryWindow() {
        cWindows w(kPaletteItems);
        ui::cPaletteWindow* stage = w.Window(kPaletteStage, kPaletteItems);
        ui::cPaletteWindow* common = w.Window(kPaletteCommon, kPaletteItems);
        // A left press makes the entry the brush: its index becomes the source and its item the
        // brush content. The stage window names the entry in its status text, while the common
        // window's stays empty.
        cWindows::Press(stage, 2, Qt::LeftButton);
        QCOMPARE(g_Project.m_EditState.BrushSource(), 2);
        QCOMPARE(g_Project.m_EditState.Brush().m_Items.at(0).graphic, StageItems()[2].graphic);
        QCOMPARE(stage->StatusText(), QStringLiteral("2 : s2"));
        QCOMPARE(common->StatusText(), QString());
        // Mode 0 without an entry dialog: a right click only selects.
        cWindows::Press(stage, 4, Qt::RightButton);
        QCOMPARE(g_Project.m_EditState.BrushSource(), 4);
        QVERIFY(!g_Project.m_Docs.Modified(kDocStage));

        QSignalSpy toolChanged(&w.windows, &ui::cPaletteWindows::toolChanged);
        common->ToolAction(kToolRect)->trigger();
        QCOMPARE(g_Project.m_EditState.Tool(), int(kToolRect));
        QCOMPARE(toolChanged.count(), 1);
        QVERIFY(stage->ToolAction(kToolRect)->isChecked());
        QVERIFY(!stage->ToolAction(kToolPen)->isChecked());
        stage->RightClickAction(kRightClickMenu)->trigger();
        QVERIFY(common->RightClickAction(kRightClickMenu)->isChecked());
    }

    void TheGridFollowsTheWidthAndScrollsByRows() {
        cWindows w(kPaletteItems);
        ui::cPaletteWindow* stage = w.Window(kPaletteStage, kPaletteItems);
        ui::cPaletteGrid* grid = stage->Grid();
        stage->resize(300, 250);
        QCoreApplication::processEvents();
        const int columns = grid->Columns();
        // Entries are 32 dots wide and only whole columns count: a viewport 280 wide gives 280 /
        // 32 = 8.
        QCOMPARE(columns, grid->viewport()->width() / 32);
        // Seven rows, the last holding two entries.
        StageItems().resize(static_cast<std::size_t>(6 * columns + 2), StageItems().at(1));
        // The list was changed directly, with no notice sent, so the grid has to be told. With 8
        // columns it now holds 6 * 8 + 2 = 50 entries, 48 and 49 in the last row.
        grid->Refresh();
        const int page = grid->viewport()->height() / 32;
        QScrollBar* bar = grid->verticalScrollBar();
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), page);
        // The bar counts rows, not dots: with 5 rows showing, the first row can be at most 7 - 5 =
        // 2.
        QCOMPARE(bar->maximum(), 7 - page);
        bar->setValue(2);
        // x 33 is column 1 and y 1 the top row shown, now row 2; with 8 columns this is entry 2 *
        // 8 + 1 = 17.
        QCOMPARE(grid->EntryAt(QPoint(33, 1)), std::optional<std::size_t>(2 * columns + 1));
        bar->setValue(bar->maximum());
        // At the end of the scroll the lowest whole row shown is row 6. Column 1 there is the last
        // entry, and column 2 at x 65 lies past it, so no entry is returned.
        const int lastRow = (page - 1) * 32 + 1;
        QCOMPARE(grid->EntryAt(QPoint(33, lastRow)), std::optional<std::size_t>(6 * columns + 1));
        QCOMPARE(grid->EntryAt(QPoint(65, lastRow)), std::optional<std::size_t>());

        stage->resize(600, 250);  // wider: more columns
        QCoreApplication::processEvents();
        QVERIFY(grid->Columns() > columns);
        QCOMPARE(grid->Columns(), grid->viewport()->width() / 32);
    }

    void TheContextMenuMovesAnEntry() {
        cWindows w(kPaletteItems);
        ui::cPaletteWindow* stage = w.Window(kPaletteStage, kPaletteItems);
        stage->RightClickAction(kRightClickMenu)->trigger();
        cHeardNotices edited(ListNotices);

        std::unique_ptr<QMenu> menu = stage->ContextMenu(0);
        QStringList enabled;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled()) enabled << action->text();
        }
        QCOMPARE(enabled, QStringList{QStringLiteral("末尾へ新規作成")});

        // Cutting alone changes no list and sends no notice; the entry is moved when it is
        // inserted. s3 then stands before s1, and the whole move counts as one list change.
        cWindows::MenuItem(stage, 3, "切り取り");
        QCOMPARE(edited.count(), 0);
        cWindows::MenuItem(stage, 1, "コピーしたデータを挿入");
        QCOMPARE(Names(StageItems()), (QStringList{"s3", "s1", "s2", "s4", "s5"}));
        QCOMPARE(edited.count(), 1);
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));
        QVERIFY(!g_Project.m_Docs.Modified(kDocCommonPalette));
        QVERIFY(!stage->ContextMenu(2)->actions().at(3)->isEnabled());  // nothing left to paste
    }

    void TheCountDialogResizesTheList() {
        cWindows w(kPaletteItems);
        ui::cPaletteWindow* stage = w.Window(kPaletteStage, kPaletteItems);
        cHeardNotices edited(ListNotices);
        uitest::WhileOpen([&] { stage->CountAction()->trigger(); },
                          [](QWidget* shown) {
                              auto* dialog = qobject_cast<ui::cCountDialog*>(shown);
                              QVERIFY(dialog);
                              QCOMPARE(dialog->windowTitle(), QStringLiteral("データ数"));
                              // The dialog counts entries without entry 0: it shows 5 for six
                              // stored items, and 8 makes a list of 9.
                              QCOMPARE(dialog->Count(), 5);
                              dialog->Box()->ShowValue(8);
                              dialog->accept();
                          });
        QCOMPARE(StageItems().size(), std::size_t{9});
        QCOMPARE(edited.count(), 1);
        QVERIFY(g_Project.m_Docs.Modified(kDocStage));
        // No Refresh is called here, so the grid has followed the list change by itself.
        QCOMPARE(stage->Grid()->EntryCount(), std::size_t{9});
    }

    void TheGroupBoxesFollowTheCharacterLayer() {
        cWindows w(kPaletteCharas);
        ui::cGroupInfoWindow* groups = w.windows.GroupInfo();
        auto* layout = qobject_cast<QGridLayout*>(groups->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(groups->Box(30)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(std::pair(row, column), std::pair(1, 0));
        QCOMPARE(groups->Box(59)->text(), QStringLiteral("59"));

        std::vector<cEdChara>& charas = g_Project.m_Stage.m_Palette.m_Charas;
        charas.at(1).m_HasGroup = 1;
        charas.at(1).m_GroupNumber = 31;
        cWindows::Press(w.Window(kPaletteStage, kPaletteCharas), 1, Qt::LeftButton);
        cEditTarget target = g_Project.EditTarget();
        // A press and a release at cell (1, 1) draw with the brush without a canvas. The character
        // now on the stage has group 31, so box 31 is checked and its neighbour 30 is not.
        g_Project.m_EditState.PointerAtCell(target, ePointer::kLeftDown, 1, 1, false);
        g_Project.m_EditState.PointerAtCell(target, ePointer::kLeftUp, 1, 1, false);
        QVERIFY(groups->Box(31)->isChecked());
        QVERIFY(!groups->Box(30)->isChecked());

        // Drawing with entry 0 removes the character again, and with it the last member of group
        // 31.
        cWindows::Press(w.Window(kPaletteStage, kPaletteCharas), 0, Qt::LeftButton);  // entry 0 erases
        g_Project.m_EditState.PointerAtCell(target, ePointer::kLeftDown, 1, 1, false);
        g_Project.m_EditState.PointerAtCell(target, ePointer::kLeftUp, 1, 1, false);
        QVERIFY(!groups->Box(31)->isChecked());  // the boxes follow the stage's notice
    }
};

QV_UI_TEST(PaletteWindowTest)
#include "PaletteWindowTest.moc"
