/*
 * Draws a palette list as square cells and turns mouse presses into entry numbers. Columns follow
 * from the viewport's width and the first row from the scroll bar, which counts rows and not
 * pixels, so painting and hit testing share one geometry. The list is fetched from the project at
 * each use, but the scroll range is not, so Refresh must follow a change of its length.
 */
#include "ui/palette/PaletteGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/PaletteCommands.h"
#include "media/EditorPictures.h"
#include "ui/canvas/ObjectPainter.h"

namespace ui {

cPaletteGrid::cPaletteGrid(QWidget* parent, ePaletteObject kind, ePaletteKind palette, const cPictureCache& cache)
    : QAbstractScrollArea(parent), m_Kind(kind), m_Palette(palette), m_Cache(cache) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(1);
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// At least one column, because other methods divide by this number.
int cPaletteGrid::Columns() const { return std::max(1, viewport()->width() / kCellDots); }

int cPaletteGrid::FirstRow() const { return verticalScrollBar()->value(); }

std::size_t cPaletteGrid::EntryCount() const {
    return WithObjectKind(m_Kind,
                          [&]<class T>(std::type_identity<T>) { return ProjectPalette(m_Palette).Of<T>().size(); });
}

std::optional<std::size_t> cPaletteGrid::EntryAt(const QPoint& pos) const {
    // The strip right of the last full column belongs to no entry. With 8 columns, a point there
    // would otherwise count as column 8, the first entry of the row below.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= Columns() * kCellDots) return std::nullopt;
    const std::size_t entry =
        static_cast<std::size_t>((FirstRow() + pos.y() / kCellDots) * Columns() + pos.x() / kCellDots);
    if (entry >= EntryCount()) return std::nullopt;
    return entry;
}

// With 8 columns and first row 1, entry 19 is in column 3 of the second visible row. For entries
// scrolled off the top, y is negative.
QRect cPaletteGrid::EntryRect(std::size_t entry) const {
    const int index = static_cast<int>(entry);
    return {index % Columns() * kCellDots, (index / Columns() - FirstRow()) * kCellDots, kCellDots, kCellDots};
}

void cPaletteGrid::SetSelected(std::optional<std::size_t> entry) {
    if (entry == m_Selected) return;
    m_Selected = entry;
    viewport()->update();
}

void cPaletteGrid::Refresh() {
    UpdateScrollRange();
    viewport()->update();
}

void cPaletteGrid::UpdateScrollRange() {
    const int columns = Columns();
    // Rounded up, so a part-filled last row counts: 17 entries in 8 columns give 3 rows.
    const int rows = static_cast<int>((EntryCount() + static_cast<std::size_t>(columns) - 1) / columns);
    // Counts whole rows only, so the last row can be scrolled fully into view.
    const int page = std::max(1, viewport()->height() / kCellDots);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, rows - page));
}

void cPaletteGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::black);
    const int columns = Columns();
    const std::size_t first = static_cast<std::size_t>(FirstRow() * columns);
    // One row more than fits whole, for the row cut off at the bottom edge.
    const std::size_t shown = static_cast<std::size_t>((viewport()->height() / kCellDots + 1) * columns);
    WithObjectKind(m_Kind, [&]<class T>(std::type_identity<T>) {
        const std::vector<T>& list = ProjectPalette(m_Palette).Of<T>();
        for (std::size_t entry = first; entry < std::min(list.size(), first + shown); ++entry) {
            PaintObject(painter, m_Cache, list[entry], EntryRect(entry).topLeft());
        }
    });
    if (m_Selected && *m_Selected >= first) {
        painter.setPen(QPen(Qt::red, 2));
        // The inset of one keeps the two-dot pen inside the cell and off its neighbours.
        painter.drawRect(EntryRect(*m_Selected).adjusted(1, 1, -1, -1));
    }
}

void cPaletteGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the number of columns, and with it the number of rows.
    UpdateScrollRange();
}

void cPaletteGrid::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<std::size_t> entry = EntryAt(event->position().toPoint())) {
        emit entryPressed(*entry, event->button(), event->globalPosition().toPoint());
    }
}

}  // namespace ui
