/*
 * Draws either an anime's sample graphic or an effect's cell, animated by ticks. Both Play
 * overloads start m_Preview, set or clear m_Effect and restart the ticks; paintEvent later chooses
 * its way of drawing by m_Effect. The ticks arrive in Advance, which steps m_Preview, and painting
 * only reads the frame reached.
 */
#include "ui/database/AnimePreviewBox.h"

#include <QPainter>
#include <algorithm>

#include "app/Project.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/canvas/PictureCache.h"
#include "ui/framework/ShownTicks.h"

namespace ui {
namespace {

}  // namespace

cAnimePreviewBox::cAnimePreviewBox(int side, QWidget* parent)
    : QWidget(parent), m_Side(side), m_Ticks(new cShownTicks(this, [this](int ticks) { Advance(ticks); })) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cAnimePreviewBox::Play(const cEdAnime& anime) {
    m_Preview.Start(anime);
    m_Sheet = anime.m_SampleSheet;
    m_Number = anime.m_SampleNumber;
    // Without this, paintEvent would go on drawing the effect played before.
    m_Effect.reset();
    Restart();
}

void cAnimePreviewBox::Play(const cEdEffect& effect, const QImage& sheet) {
    m_Preview.Start(effect);
    m_Effect = effect;
    m_EffectSheet = sheet;
    Restart();
}

void cAnimePreviewBox::Restart() {
    m_Ticks->Restart();
    update();
}

bool cAnimePreviewBox::Running() const { return m_Ticks->Running(); }

// One dot of frame on each side: a side of 64 gives 66 by 66.
QSize cAnimePreviewBox::sizeHint() const { return {m_Side + 2, m_Side + 2}; }

void cAnimePreviewBox::Advance(int ticks) {
    const int32_t before = m_Preview.Frame();
    // Ticks that arrive together are stepped one by one but cause at most one repaint, and none
    // when the frame number ends where it began.
    for (int i = 0; i < ticks; ++i) m_Preview.Tick();
    if (m_Preview.Frame() != before) update();
}

void cAnimePreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    // QPainter's outline reaches one dot past the given width and height, so the rectangle is
    // shrunk to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.translate(1, 1);
    if (m_Effect) {
        PaintEffect(painter);
        return;
    }
    painter.scale(static_cast<double>(m_Side) / kCellDots, static_cast<double>(m_Side) / kCellDots);
    PaintCellPicture(painter, g_PictureCache,
                     SheetGraphic(m_Sheet, m_Number, g_Project.m_Database.m_CharaBmps, m_Preview.Frame()), QPoint(0, 0));
}

void cAnimePreviewBox::PaintEffect(QPainter& painter) const {
    const std::optional<cSheetRect> cell =
        EffectCellRect(*m_Effect, m_Preview.Frame(), m_EffectSheet.width(), m_EffectSheet.height());
    if (!cell) return;
    // Whole and centred: a small cell enlarged by a whole factor, a large one shrunk to the box.
    const int factor = std::min(m_Side / cell->width, m_Side / cell->height);
    // With a side of 128, a 48 by 32 cell gets min(2, 4) = 2 and is shown 96 by 64 at (16, 32). A
    // 256 by 64 cell gets min(0, 2) = 0 and shrinks to 128 by 32.
    const QSize shown = factor >= 1 ? QSize(cell->width * factor, cell->height * factor)
                                    : QSize(cell->width, cell->height).scaled(m_Side, m_Side, Qt::KeepAspectRatio);
    const QRect to((m_Side - shown.width()) / 2, (m_Side - shown.height()) / 2, shown.width(), shown.height());
    painter.drawImage(to, m_EffectSheet, QRect(cell->x, cell->y, cell->width, cell->height));
}

}  // namespace ui
