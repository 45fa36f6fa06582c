#include "ui/media/DibImage.h"

namespace ui {

QImage ToQImage(const cDib& dib, eMaskUse maskUse) {
    const std::vector<uint32_t> words = ToArgb(dib, maskUse);
    const int width = dib.Width();
    const int height = dib.Height();
    if (width <= 0 || height <= 0 || words.size() < static_cast<std::size_t>(width) * height) return {};
    // The wrapping image only borrows the words; copy() gives the result its own.
    const QImage borrowed(reinterpret_cast<const uchar*>(words.data()), width, height,
                          width * static_cast<int>(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
    return borrowed.copy();
}

}  // namespace ui
