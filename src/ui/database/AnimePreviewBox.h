#pragma once
// An animated preview: an anime's sample (the sample sheet's graphic at the
// frame the pattern has reached, twice its size) or a bitmap effect's cell
// on its own sheet (shrunk to fit). It plays while it is on screen; a frame
// its picture does not hold shows an empty box.
#include <QImage>
#include <QWidget>
#include <optional>

#include "database/AnimePreview.h"

namespace ui {

class cShownTicks;

class cAnimePreviewBox : public QWidget {
    Q_OBJECT
public:
    // A box of `side` dots inside its frame.
    explicit cAnimePreviewBox(int side = 64, QWidget* parent = nullptr);

    // Plays `anime` from its first frame.
    void Play(const cEdAnime& anime);
    // Plays the frames of `effect` on `sheet` from the first.
    void Play(const cEdEffect& effect, const QImage& sheet);
    // The frame drawn now: the sample's, or the effect's cell.
    int32_t Frame() const { return m_Preview.Frame(); }
    bool Running() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance(int ticks);

    void Restart();
    void PaintEffect(QPainter& painter) const;

    int m_Side;
    cAnimePreview m_Preview;
    int m_Sheet = 0;
    int m_Number = 0;
    std::optional<cEdEffect> m_Effect;  // playing an effect
    QImage m_EffectSheet;
    cShownTicks* m_Ticks;
};

}  // namespace ui
