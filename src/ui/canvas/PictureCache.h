#pragma once
// The project's editor pictures as QImages, converted once per load: the
// canvas and the palette windows draw thousands of cells from them per
// repaint. Call Reload() whenever the project's pictures were read again.
#include <QImage>
#include <array>
#include <vector>

#include "media/EditorPictures.h"
#include "stage/CellPicture.h"

namespace ui {

class cPictureCache {
public:
    void Reload(const cEditorPictures& pictures);
    // From g_Project.m_Pictures.
    void Reload();

    // A null image where the project has none.
    const QImage& Image(int image) const;
    const QImage& Picture(ePictureSource source, int image) const;
    // Grows with every Reload: what was drawn from an older one is stale.
    int Generation() const { return m_Generation; }

private:
    std::array<QImage, kEditorImageCount> m_Images;
    std::vector<QImage> m_CharaBitmaps;
    int m_Generation = 0;
};

// The one the editor's windows share.
extern cPictureCache g_PictureCache;

}  // namespace ui
