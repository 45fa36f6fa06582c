#pragma once
// A surface as a QImage for painting; the colours and the mask come from
// the core, the image only wraps the words.
#include <QImage>

#include "media/DibArgb.h"

namespace ui {

// Premultiplied ARGB (alpha is 0 or 255), owning its own copy of the pixels.
QImage ToQImage(const cDib& dib, eMaskUse maskUse = eMaskUse::kApply);

}  // namespace ui
