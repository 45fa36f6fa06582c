/*
 * Drives a stage canvas with synthetic mouse, wheel and key events, then checks the blocks in the
 * global project, the canvas's scroll, zoom and signals, and the colours it paints. The helpers
 * turn stage cells into viewport pixels and deliver events synchronously, so a test can check
 * right after them, except where a ticker does the scrolling. Pictures are written and loaded once
 * for the whole run, while the stage, the brush and the canvas are set up afresh before each test.
 * The stage and the edit state live in g_Project, so each test leans on init to start from known
 * values.
 */
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <memory>
#include <string>

#include "CanvasInput.h"
#include "UiTest.h"
#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "starter/StarterProject.h"
#include "support/HeardNotices.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/framework/Ticker.h"

// The canvas over a 60 × 40 stage of the starter project's pictures, driven
// by mouse, wheel and keys as a user does; a 640 × 480 viewport.
class StageCanvasTest : public QObject {
    Q_OBJECT

    static constexpr uint16_t kBrushGraphic = 5;

    // Must stay declared before m_InstalledShell, which is built from it and has to be destroyed
    // first.
    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};
    QTemporaryDir m_Folder;
    QString m_PreviousFolder;
    std::unique_ptr<ui::cStageCanvas> m_Canvas;

    static cEdStage& Stage() { return g_Project.m_Stage; }
    static cEdEditState& Edit() { return g_Project.m_EditState; }
    QWidget* Viewport() const { return m_Canvas->viewport(); }

    // Goes to the viewport because a Qt scroll area receives its mouse input there. `button` is
    // the one that changed and `held` the state after the event, so a move passes NoButton and a
    // release holds nothing.
    void Mouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, Viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(Viewport(), &event);
    }
    void Press(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void MoveHeld(const QPointF& at, Qt::MouseButtons held = Qt::LeftButton) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Release(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // `delta` is in Qt's angle units, 120 to a notch. The pixel delta stays empty, so only the
    // angle can move the canvas.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QPointF& at = {100, 100}) {
        QWheelEvent event(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Viewport(), &event);
    }
    // The middle of stage cell (x, y) on the viewport as it is scrolled and zoomed now.
    QPointF CellCentre(int x, int y) const { return uitest::CellCentre(*m_Canvas, QPoint(x, y)); }
    // A left drag from cell to cell through each cell between them.
    void Drag(QPoint from, QPoint to) {
        Press(CellCentre(from.x(), from.y()));
        // The longer axis sets the number of moves, so no cell is skipped: (6, 0) to (3, 3) takes
        // 3 moves, through (5, 1) and (4, 2). A click on one cell gives 0 steps, and the loop with
        // its division never runs.
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            MoveHeld(CellCentre(at.x(), at.y()));
        }
        Release(CellCentre(to.x(), to.y()));
    }
    // Blocks from (0, 0), w × h cells: '.' empty, else the last digit of the graphic.
    static std::string Blocks(int w, int h) {
        std::string picture;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const cEdBlock& block = Stage().BlockAt(x, y);
                picture += block.IsEmpty() ? '.' : static_cast<char>('0' + block.graphic % 10);
            }
            picture += '\n';
        }
        return picture;
    }
    // The colour shown at logical pixel (x, y) of the viewport, on any device pixel ratio.
    QColor Shown(int x, int y) const {
        // The grab paints the viewport at once, so no event loop has to run between a change and
        // its check. The image is in device pixels, hence the scaling of x and y.
        const QImage image = Viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
    }
    static int OccupiedBlocks() {
        int count = 0;
        for (const cEdBlock& block : Stage().m_Blocks) count += block.IsEmpty() ? 0 : 1;
        return count;
    }

private slots:
    void initTestCase() {
        m_PreviousFolder = QDir::currentPath();
        // Comes first because the project's folders and files are made relative to the current
        // folder; this keeps them in the temporary one.
        QVERIFY(QDir::setCurrent(m_Folder.path()));
        SetDataVersion(kDataVersion, 0);
        g_Project.Reset();
        CreateProjectFolders();
        QVERIFY(LoadProject());
        // The order matters from here: the pictures can be loaded only once the starter project's
        // files exist, and the cache is filled from the loaded pictures.
        QCOMPARE(WriteStarterProject(), std::string());
        QVERIFY(LoadProjectPictures());
        ui::g_PictureCache.Reload();
    }
    void cleanupTestCase() {
        // The cache is global and outlives this class, so it is reloaded from an empty set of
        // pictures. The old folder becomes current again before m_Folder deletes the temporary
        // one.
        ui::g_PictureCache.Reload(cEditorPictures());
        QDir::setCurrent(m_PreviousFolder);
    }

    void init() {
        Stage().Reset();
        Stage().SetSize(60, 40, 0, 0);
        g_Project.m_bStageOpen = true;
        Edit().ResetTools();
        Edit().RebuildHistory(Stage());
        // The brush is taken from a palette entry, as a user would pick it: an entry with graphic
        // 5 is appended and then chosen by its index, the last one.
        auto& entries = Stage().m_Palette.m_Blocks;
        entries.emplace_back().graphic = kBrushGraphic;
        Edit().TakeBrush<cEdBlock>(g_Project.EditTarget(), kPaletteStage, static_cast<long long>(entries.size() - 1));

        m_Canvas = std::make_unique<ui::cStageCanvas>();
        // Without a frame or scroll bars the viewport is exactly 640 × 480, which is 20 × 15 cells
        // of 32 pixels at 100%. The expected scroll positions and pixels below depend on that.
        m_Canvas->setFrameShape(QFrame::NoFrame);
        m_Canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_Canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_Canvas->resize(640, 480);
        m_Canvas->show();
        m_Canvas->Refresh();
        QCOMPARE(Viewport()->size(), QSize(640, 480));
    }
    void cleanup() {
        // The canvas goes while the stage is still open, so it never outlives the state it draws.
        m_Canvas.reset();
        g_Project.m_bStageOpen = false;
    }

    void ToolsPlaceTheBrushWhereTheMouseGoes() {
        struct cCase {
            const char* what;
            int tool;
            QPoint from, to;
            const char* blocks;  // 7 × 4 cells from the top-left
        };
        // The line and the rectangle are dragged from right to left, so the tools must also cope
        // with a start beyond the end: (4, 1) to (2, 2) fills columns 2 to 4 of rows 1 and 2.
        const cCase cases[] = {
            {"pen click", kToolPen, {2, 1}, {2, 1}, ".......\n..5....\n.......\n.......\n"},
            {"pen drag", kToolPen, {1, 2}, {5, 2}, ".......\n.......\n.55555.\n.......\n"},
            {"line", kToolLine, {6, 0}, {3, 3}, "......5\n.....5.\n....5..\n...5...\n"},
            {"rectangle", kToolRect, {4, 1}, {2, 2}, ".......\n..555..\n..555..\n.......\n"},
        };
        for (const cCase& c : cases) {
            Stage().m_Blocks.assign(Stage().m_Blocks.size(), cEdBlock());
            Edit().SetTool(c.tool);
            // Made anew for each case, so a notice from one tool cannot satisfy the check of the
            // next.
            cHeardNotices edited([](const cDocNotice& notice) { return notice.change == eDocChange::kCells; });
            Drag(c.from, c.to);
            QCOMPARE(QString::fromStdString(Blocks(7, 4)), QString::fromLatin1(c.blocks));
            QVERIFY2(!edited.isEmpty(), c.what);
            QVERIFY2(!Edit().Dragging(), c.what);
        }
        // A fill from an empty cell covers the empty stage.
        Stage().m_Blocks.assign(Stage().m_Blocks.size(), cEdBlock());
        // The whole stage is one connected empty area here, so a single click must reach all 2400
        // cells.
        Edit().SetTool(kToolFill);
        Drag({10, 10}, {10, 10});
        QCOMPARE(OccupiedBlocks(), 60 * 40);
    }

    void ClickHitsTheCellUnderThePixelAtEveryZoom() {
        struct cCase {
            int zoom;
            QPoint scroll;
            QPointF at;
            QPoint cell;
        };
        // The expected cell is scroll + floor(pixel / cell size), with a cell size of 32 × zoom /
        // 100. At 50% scrolled to (4, 3), x 15.9 is still in the first 16-pixel column, giving 4,
        // while y 16.0 starts the second row, giving 3 + 1 = 4.
        const cCase cases[] = {
            {200, {0, 0}, {64 * 3 + 63, 64 * 2}, {3, 2}},
            {200, {0, 0}, {64 * 3 - 1, 0}, {2, 0}},
            {50, {0, 0}, {16 * 7 + 15, 16 * 4}, {7, 4}},
            {50, {4, 3}, {15.9, 16.0}, {4, 4}},
            // Fractional positions come from screens with a device pixel ratio.
            {150, {2, 1}, {47.75, 48.0}, {2, 2}},
            {75, {0, 0}, {24 * 5, 24 * 3 - 0.25}, {5, 2}},
            {300, {10, 0}, {96 * 2 + 95.5, 95}, {12, 0}},
        };
        QSignalSpy cells(m_Canvas.get(), &ui::cStageCanvas::cursorCellChanged);
        for (const cCase& c : cases) {
            Stage().m_Blocks.assign(Stage().m_Blocks.size(), cEdBlock());
            m_Canvas->SetZoom(c.zoom);
            m_Canvas->SetScroll(c.scroll.x(), c.scroll.y());
            QCOMPARE(m_Canvas->ScrollX(), c.scroll.x());
            Press(c.at);
            Release(c.at);
            const QString what = QStringLiteral("zoom %1 at %2,%3").arg(c.zoom).arg(c.at.x()).arg(c.at.y());
            QVERIFY2(Stage().BlockAt(c.cell.x(), c.cell.y()).graphic == kBrushGraphic, qPrintable(what));
            QVERIFY2(OccupiedBlocks() == 1, qPrintable(what));
            // The signal carries stage cells with the scroll added, not cells of the viewport.
            QCOMPARE(cells.last(), (QList<QVariant>{c.cell.x(), c.cell.y()}));
        }
    }

    void WheelScrollsOneBlockPerNotchAlongTheStagesAxis() {
        struct cCase {
            int direction;
            QList<int> deltas;
            QPoint scroll;
        };
        const cCase cases[] = {
            {0, {120}, {4, 5}},                        // forward: left
            {0, {-240}, {7, 5}},                       // backward: right, a block a notch
            {1, {120}, {5, 4}},                        // forward: up
            {1, {60, 60}, {5, 4}}, {1, {60}, {5, 5}},  // half a notch waits for the other half
        };
        for (const cCase& c : cases) {
            // A new canvas for each case drops any half notch still waiting in the old one, which
            // would otherwise count towards the next case.
            m_Canvas = std::make_unique<ui::cStageCanvas>();
            m_Canvas->resize(640, 480);
            m_Canvas->show();
            Stage().m_WheelDirection = c.direction;
            m_Canvas->SetScroll(5, 5);
            for (int delta : c.deltas) Wheel(delta);
            QCOMPARE(QPoint(m_Canvas->ScrollX(), m_Canvas->ScrollY()), c.scroll);
            QCOMPARE(m_Canvas->Zoom(), 100);
        }
    }

    void CtrlWheelZoomsAroundTheCellUnderThePointer() {
        m_Canvas->SetScroll(10, 15);
        const QPointF pointer(300, 200);
        // This is cell (19, 21). At 50% the pointer lies 18 cells right and 12 down, so the canvas
        // has to scroll to (1, 9) to keep it there, which is still within the stage.
        const QPoint cell(10 + 300 / 32, 15 + 200 / 32);
        QSignalSpy zooms(m_Canvas.get(), &ui::cStageCanvas::zoomChanged);
        struct cStep {
            int delta;
            int zoom;
        };
        for (const cStep step :
             {cStep{120, 150}, cStep{240, 300}, cStep{-120, 200}, cStep{-480, 50}, cStep{-120, 50}}) {
            Wheel(step.delta, Qt::ControlModifier, pointer);
            QCOMPARE(m_Canvas->Zoom(), step.zoom);
            // A move without buttons at the same pixel makes the canvas report the cell now under
            // the pointer.
            Mouse(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
            QCOMPARE(QPoint(Edit().CursorX(), Edit().CursorY()), cell);
        }
        // A wheel event signals once however many notches it holds: 150, 300, 200 and 50.
        QCOMPARE(zooms.count(), 4);  // not again at the smallest zoom
        QCOMPARE(zooms.last().first().toInt(), 50);
    }

    void DragBeyondTheCanvasScrollsUntilReleased() {
        Edit().SetTool(kToolLine);
        Press(CellCentre(2, 2));
        // 40 pixels past the right edge, at the height of row 1.
        const QPointF beyond(640 + 40, 50);
        MoveHeld(beyond);
        QVERIFY(ui::cTicker::Instance().Running());
        // Waits with the event loop running, since the ticker scrolls from there. The scroll may
        // pass 3 before the release, so the line's end is worked out from the value read
        // afterwards.
        QTRY_VERIFY(m_Canvas->ScrollX() >= 3);
        Release(beyond);
        QVERIFY(!ui::cTicker::Instance().Running());
        const int scrolled = m_Canvas->ScrollX();
        QCOMPARE(Stage().BlockAt(2, 2).graphic, kBrushGraphic);
        QCOMPARE(Stage().BlockAt(scrolled + 19, 1).graphic, kBrushGraphic);  // the line ends at the clamped cell
        QCOMPARE(Stage().BlockAt(scrolled + 20, 1).graphic, uint16_t{0});
    }

    void SpaceMakesTheNextLayerCurrent() {
        QSignalSpy layers(m_Canvas.get(), &ui::cStageCanvas::layerChanged);
        QTest::keyClick(m_Canvas.get(), Qt::Key_Space);
        QCOMPARE(Edit().Layer(), int{kPaletteCharas});
        QCOMPARE(layers.count(), 1);
    }

    void ScrollToPlayerCentresThePlayer() {
        Stage().m_Charas[Stage().CellIndex(40, 30)].graphic = 1;
        Stage().m_Charas[Stage().CellIndex(40, 30)].m_Control = kControlPlayer;
        m_Canvas->ScrollToPlayer();
        // Half a viewport is 10 columns and 7 rows (15 / 2 rounded down): 40 - 10 = 30 and 30 - 7
        // = 23.
        QCOMPARE(QPoint(m_Canvas->ScrollX(), m_Canvas->ScrollY()), QPoint(30, 23));
        // The first player is removed, or the next result would depend on which of two the canvas
        // finds.
        Stage().m_Charas[Stage().CellIndex(40, 30)] = cEdChara();
        Stage().m_Charas[Stage().CellIndex(55, 38)].graphic = 1;
        Stage().m_Charas[Stage().CellIndex(55, 38)].m_Control = kControlPlayer;
        m_Canvas->ScrollToPlayer();
        // Centring would give (45, 31), but the last full view starts at 60 - 20 = 40 and 40 - 15
        // = 25.
        QCOMPARE(QPoint(m_Canvas->ScrollX(), m_Canvas->ScrollY()), QPoint(40, 25));  // held at the far edges
    }

    void PaintsTheSheetsTheGridAndTheCursor() {
        Stage().BlockAt(1, 1).graphic = kBrushGraphic;
        m_Canvas->SetZoom(200);
        Mouse(QEvent::MouseMove, CellCentre(3, 3), Qt::NoButton, Qt::NoButton);
        const QImage& sheet = ui::g_PictureCache.Image(kImageBlock);
        // Block 5 is tile (0, 160) of the sheet; dot (10, 12) of it lands at pixel 2 × (32 + 10, 32 + 12).
        QCOMPARE(Shown(84, 88), sheet.pixelColor(10, 160 + 12));
        QCOMPARE(Shown(64, 20), QColor(255, 255, 255));  // grid
        // Cell (3, 3) starts at pixel 192 at 200%, so the frame covers 192 and 193 and ends before
        // 194.
        QCOMPARE(Shown(193, 220), QColor(128, 0, 255));  // cursor frame, two pixels wide
        QVERIFY(Shown(194, 220) != QColor(128, 0, 255));
        QCOMPARE(Shown(608, 100), QColor(255, 64, 32));  // centre guide at dot 304

        g_Project.m_bStageOpen = false;
        m_Canvas->Refresh();
        // The pixel that showed the block turns black once no stage is open.
        QCOMPARE(Shown(84, 88), QColor(0, 0, 0));
    }

    // The canvas keeps the cells it drew; a change made elsewhere and a scroll must still show.
    void RepaintShowsChangesMadeElsewhereAndScrolledCells() {
        Stage().m_Backgrounds[0].useColour = 1;
        Stage().m_Backgrounds[0].colourNumber = 40;
        const cRgbQuad c = g_Project.m_Pictures.m_Palettes.m_Palette[40];
        const QColor back(c.r, c.g, c.b);
        // This dot must differ from palette colour 40, or the checks could not tell a stale cell
        // from a fresh one.
        const QColor block = ui::g_PictureCache.Image(kImageBlock).pixelColor(10, 160 + 12);
        QCOMPARE(Shown(42, 44), back);
        Stage().BlockAt(1, 1).graphic = kBrushGraphic;
        // Nothing calls Refresh after the write, so painting itself has to notice the changed
        // cell.
        QCOMPARE(Shown(42, 44), block);
        m_Canvas->SetScroll(1, 0);
        // Scrolled by one column, cell (1, 1) moves from pixel 42 to 10, and pixel 42 now shows
        // the empty cell (2, 1).
        QCOMPARE(Shown(10, 44), block);
        QCOMPARE(Shown(42, 44), back);
        Stage().BlockAt(1, 1) = cEdBlock();
        QCOMPARE(Shown(10, 44), back);
        m_Canvas->SetScroll(0, 0);
        QCOMPARE(Shown(42, 44), back);
        // A wider canvas keeps its cells and draws the new ones.
        Stage().BlockAt(0, 1).graphic = kBrushGraphic;
        // Column 23 starts at pixel 736, outside the 640-pixel viewport, and comes into view only
        // when the canvas is widened to 800.
        Stage().BlockAt(23, 1).graphic = kBrushGraphic;
        QCOMPARE(Shown(10, 44), block);
        m_Canvas->resize(800, 480);
        QCOMPARE(Shown(10, 44), block);
        QCOMPARE(Shown(23 * 32 + 10, 44), block);
    }
};
QV_UI_TEST(StageCanvasTest)

#include "StageCanvasTest.moc"
