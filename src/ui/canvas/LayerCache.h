#pragma once
// The stage's cells as last drawn, at the canvas's zoom: the background and
// the three layers of each visible cell. Every paint compares what each cell
// would draw now with what it drew and redraws only the cells that differ,
// so a repaint costs a blit plus the changed cells, whoever changed them;
// scrolling moves the pixels and draws the cells that came into view.
#include <QImage>
#include <QPainter>
#include <vector>

#include "stage/CellPicture.h"

namespace ui {

class cPictureCache;
struct cCanvasFrame;

class cLayerCache {
public:
    // Brings the cells of `frame` up to date and draws them onto `painter`,
    // whose coordinates are the canvas's logical pixels.
    void Paint(QPainter& painter, const cPictureCache& pictures, const cCanvasFrame& frame);

private:
    // What one cell draws; cells of equal keys look the same.
    struct cCellKey {
        bool drawn = false;
        bool inStage = false;
        cCellPicture block, chara, item;
        friend bool operator==(const cCellKey&, const cCellKey&) = default;
    };
    // What every cell draws from besides its own records.
    struct cSetting {
        int zoom = 0;
        qreal pixelRatio = 0;
        int columns = 0, rows = 0;
        int pictures = -1;
        bool useColour = false;
        QRgb colour = 0;
        qint64 backImage = 0;
        friend bool operator==(const cSetting&, const cSetting&) = default;
    };

    void Reset(const cSetting& setting);
    void MoveOrigin(int originX, int originY);
    cCellKey KeyOf(int x, int y) const;
    void DrawCell(QPainter& painter, const cPictureCache& pictures, int column, int row, const cCellKey& key);

    cSetting m_Setting;
    int m_OriginX = 0, m_OriginY = 0;  // the stage cell of the image's top-left cell
    QImage m_Image;
    QImage m_Spare;                // the pixels of the last origin while they move
    std::vector<cCellKey> m_Keys;  // row-major, columns × rows
};

}  // namespace ui
