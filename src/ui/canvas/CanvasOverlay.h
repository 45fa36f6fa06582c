#pragma once
// What the canvas draws over the stage's cells: the grid, the screen-centre
// guides, the scroll limits and the tool's cursor and previews. Lines keep
// their width in pixels at every zoom.
#include <QPainter>

namespace ui {

class cPictureCache;
struct cCanvasFrame;

void PaintOverlays(QPainter& painter, const cPictureCache& cache, const cCanvasFrame& frame);

}  // namespace ui
