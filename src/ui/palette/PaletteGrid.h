#pragma once
// The entries of one palette list as a grid of 32 × 32 pictures: as many
// columns as the width holds, scrolled by rows.
#include <QAbstractScrollArea>
#include <cstddef>
#include <optional>

#include "refs/PaletteKinds.h"

namespace ui {

class cPictureCache;

class cPaletteGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    cPaletteGrid(QWidget* parent, ePaletteObject kind, ePaletteKind palette, const cPictureCache& cache);

    int Columns() const;
    std::size_t EntryCount() const;
    // The entry under a point of the viewport; none beyond the last entry.
    std::optional<std::size_t> EntryAt(const QPoint& pos) const;
    // Where an entry is drawn in the viewport.
    QRect EntryRect(std::size_t entry) const;
    // The entry framed as selected.
    void SetSelected(std::optional<std::size_t> entry);
    // After the list changed: the scroll range follows, the grid is redrawn.
    void Refresh();

signals:
    void entryPressed(std::size_t entry, Qt::MouseButton button, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int FirstRow() const;
    void UpdateScrollRange();

    ePaletteObject m_Kind;
    ePaletteKind m_Palette;
    const cPictureCache& m_Cache;
    std::optional<std::size_t> m_Selected;
};

}  // namespace ui
