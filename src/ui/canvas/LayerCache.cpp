/*
 * Keeps an image of the visible stage cells with one key per cell, and redraws a cell when its key
 * no longer matches. Paint works in a fixed order: Reset if the shared setting differs, MoveOrigin
 * for scrolling, KeyOf and DrawCell cell by cell, then one copy of the image to the caller's
 * painter. Pixels and keys must change together, because a key that does not describe its pixels
 * leaves a stale cell on the screen.
 */
#include "ui/canvas/LayerCache.h"

#include <algorithm>

#include "app/Project.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StagePainter.h"

namespace ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBeyondStage(64, 64, 64);

// The stage's first background: a colour, or a picture (if any) repeated
// across the stage from its top-left.
bool UsesColour() {
    const std::vector<cEdBackground>& backgrounds = g_Project.m_Stage.m_Backgrounds;
    return !backgrounds.empty() && backgrounds.front().useColour;
}

// Black without backgrounds. The clamp keeps the palette index within 0 to 255, so a colour number
// of 300 reads entry 255.
QRgb BackColour() {
    const std::vector<cEdBackground>& backgrounds = g_Project.m_Stage.m_Backgrounds;
    if (backgrounds.empty()) return kBlack.rgb();
    const cRgbQuad c = g_Project.m_Pictures.m_Palettes.m_Palette[std::clamp(backgrounds.front().colourNumber, 0, 255)];
    return qRgb(c.r, c.g, c.b);
}

}  // namespace

void cLayerCache::Paint(QPainter& painter, const cPictureCache& pictures, const cCanvasFrame& frame) {
    const QImage& back = pictures.Image(kImageStageBack);
    const bool useColour = UsesColour();
    // Two cells more than fit whole, so a partly visible last cell is covered: 650 dots of 32-dot
    // cells give 20 + 2 = 22 columns. Whichever of colour and picture is not in use is stored as
    // 0, so a change to it does not discard the drawn cells.
    const cSetting setting{frame.zoom,
                           painter.device()->devicePixelRatio(),
                           frame.WidthDots() / kCellDots + 2,
                           frame.HeightDots() / kCellDots + 2,
                           pictures.Generation(),
                           useColour,
                           useColour ? BackColour() : 0,
                           useColour || g_Project.m_Stage.m_Backgrounds.empty() ? 0 : back.cacheKey()};
    // Must precede MoveOrigin, which reads the cell counts and zoom from m_Setting. The initial
    // zoom of 0 matches no canvas zoom, so the first paint allocates the image here.
    if (!(setting == m_Setting)) Reset(setting);
    MoveOrigin(frame.scrollX, frame.scrollY);

    QPainter cells(&m_Image);
    cells.scale(frame.Scale(), frame.Scale());
    for (int row = 0; row < m_Setting.rows; ++row) {
        for (int column = 0; column < m_Setting.columns; ++column) {
            const cCellKey key = KeyOf(m_OriginX + column, m_OriginY + row);
            cCellKey& drawn = m_Keys[static_cast<std::size_t>(row * m_Setting.columns + column)];
            if (key == drawn) continue;
            DrawCell(cells, pictures, column, row, key);
            drawn = key;
        }
    }
    // The painter has to let go of m_Image before the image is read as a source.
    cells.end();
    // Every pixel of the image is opaque: a copy, not a blend.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), m_Image);
    painter.restore();
}

void cLayerCache::Reset(const cSetting& setting) {
    m_Setting = setting;
    // The image is sized in device pixels: a 32-dot cell at zoom 75 and pixel ratio 2 takes 48.
    // Setting the ratio on the image lets painters on it go on using logical units.
    const qreal cellPixels = kCellDots * setting.zoom / 100.0 * setting.pixelRatio;
    m_Image = QImage(qCeil(setting.columns * cellPixels), qCeil(setting.rows * cellPixels),
                     QImage::Format_ARGB32_Premultiplied);
    m_Image.setDevicePixelRatio(setting.pixelRatio);
    // MoveOrigin compares only sizes when it decides whether to keep the spare, so one with an old
    // pixel ratio must not survive.
    m_Spare = QImage();
    // Default keys have drawn false while KeyOf sets it true, so no cell matches and the new
    // image's undefined pixels are all painted over.
    m_Keys.assign(static_cast<std::size_t>(setting.columns * setting.rows), cCellKey());
}

void cLayerCache::MoveOrigin(int originX, int originY) {
    const int dx = originX - m_OriginX, dy = originY - m_OriginY;
    if (dx == 0 && dy == 0) return;
    m_OriginX = originX;
    m_OriginY = originY;
    const int columns = m_Setting.columns, rows = m_Setting.rows;
    // A jump of a whole view or more leaves no cell in common, so there is nothing to move.
    if (std::abs(dx) >= columns || std::abs(dy) >= rows) {
        m_Keys.assign(m_Keys.size(), cCellKey());
        return;
    }
    // The cells still in view keep their pixels and keys; the others are drawn anew.
    if (m_Spare.size() != m_Image.size()) {
        m_Spare = QImage(m_Image.size(), m_Image.format());
        m_Spare.setDevicePixelRatio(m_Image.devicePixelRatio());
    }
    // The old pixels become the source and the spare the target, as an image cannot be shifted
    // reliably onto itself. Source mode then replaces whatever the spare still held.
    std::swap(m_Image, m_Spare);
    QPainter move(&m_Image);
    move.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal cellLogical = kCellDots * m_Setting.zoom / 100.0;
    move.drawImage(QPointF(-dx * cellLogical, -dy * cellLogical), m_Spare);
    move.end();
    std::vector<cCellKey> keys(m_Keys.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With dx = 1, column 0 takes the key of column 1, just as the pixels moved one cell
            // left. The last column has no source, keeps a default key and is drawn by Paint.
            const int fromColumn = column + dx, fromRow = row + dy;
            if (fromColumn < 0 || fromRow < 0 || fromColumn >= columns || fromRow >= rows) continue;
            keys[static_cast<std::size_t>(row * columns + column)] =
                m_Keys[static_cast<std::size_t>(fromRow * columns + fromColumn)];
        }
    }
    m_Keys = std::move(keys);
}

cLayerCache::cCellKey cLayerCache::KeyOf(int x, int y) const {
    cEdStage& stage = g_Project.m_Stage;
    cCellKey key;
    key.drawn = true;
    key.inStage = stage.Geometry().Contains(x, y);
    // Cells outside the stage all share this key, so scrolling among them redraws none that stay
    // in view.
    if (!key.inStage) return key;
    const std::size_t i = stage.CellIndex(x, y);
    const std::vector<cEdCharaBmp>& bitmaps = g_Project.m_Database.m_CharaBmps;
    // A layer with fewer records than the stage has cells leaves the picture empty instead of
    // reading past its end.
    if (i < stage.m_Blocks.size()) key.block = CellPicture(stage.m_Blocks[i], bitmaps);
    if (i < stage.m_Charas.size()) key.chara = CellPicture(stage.m_Charas[i], bitmaps);
    if (i < stage.m_Items.size()) key.item = CellPicture(stage.m_Items[i], bitmaps);
    return key;
}

void cLayerCache::DrawCell(QPainter& painter, const cPictureCache& pictures, int column, int row, const cCellKey& key) {
    const QRect cell(column * kCellDots, row * kCellDots, kCellDots, kCellDots);
    if (!key.inStage) {
        painter.fillRect(cell, kBeyondStage);
        return;
    }
    painter.fillRect(cell, m_Setting.useColour ? QColor(m_Setting.colour) : kBlack);
    const QImage& back = pictures.Image(kImageStageBack);
    // The null test also keeps the remainders below from dividing by zero.
    if (m_Setting.backImage != 0 && !back.isNull()) {
        // The parts of the repeated picture under this stage cell.
        const int stageX = (m_OriginX + column) * kCellDots, stageY = (m_OriginY + row) * kCellDots;
        // Each step ends at the cell's edge or the picture's, whichever comes first. For a picture
        // 48 dots wide, the cell at stage dot 32 draws 16 dots from 32, then 16 from 0.
        for (int dy = 0; dy < kCellDots;) {
            const int sy = (stageY + dy) % back.height(), height = std::min(kCellDots - dy, back.height() - sy);
            for (int dx = 0; dx < kCellDots;) {
                const int sx = (stageX + dx) % back.width(), width = std::min(kCellDots - dx, back.width() - sx);
                painter.drawImage(QRect(cell.x() + dx, cell.y() + dy, width, height), back,
                                  QRect(sx, sy, width, height));
                dx += width;
            }
            dy += height;
        }
    }
    // The order is the stacking: a character covers the block, and an item covers both.
    for (const cCellPicture* picture : {&key.block, &key.chara, &key.item})
        PaintCellPicture(painter, pictures, *picture, cell.topLeft());
}

}  // namespace ui
