/*
 * Converts the project's pictures to QImages in one pass and then hands them out by reference,
 * answering an index out of range with a shared null image.
 */
#include "ui/canvas/PictureCache.h"

#include "app/Project.h"
#include "ui/media/DibImage.h"

namespace ui {

cPictureCache g_PictureCache;

namespace {

// Gives the getters something lasting to refer to when there is no picture.
const QImage kNone;

// Pictures without a mask are opaque; as RGB32 they are copied, not blended.
QImage Converted(const cDib& dib) {
    if (dib.IsEmpty()) return {};
    QImage image = ToQImage(dib);
    return dib.HasMask() ? image : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void cPictureCache::Reload(const cEditorPictures& pictures) {
    for (int i = 0; i < kEditorImageCount; ++i) m_Images[i] = Converted(pictures.m_Images[i]);
    // References from Picture to character bitmaps end here, so callers must not hold them across
    // a reload.
    m_CharaBitmaps.clear();
    m_CharaBitmaps.reserve(pictures.m_CharaBitmaps.size());
    // An empty picture still adds a null image, which keeps the indexes equal to the project's.
    for (const cDib& dib : pictures.m_CharaBitmaps) m_CharaBitmaps.push_back(Converted(dib));
}

void cPictureCache::Reload() { Reload(g_Project.m_Pictures); }

const QImage& cPictureCache::Image(int image) const {
    return image >= 0 && image < kEditorImageCount ? m_Images[image] : kNone;
}

const QImage& cPictureCache::Picture(ePictureSource source, int image) const {
    if (source == ePictureSource::kEditorImage) return Image(image);
    return image >= 0 && static_cast<std::size_t>(image) < m_CharaBitmaps.size() ? m_CharaBitmaps[image] : kNone;
}

}  // namespace ui
