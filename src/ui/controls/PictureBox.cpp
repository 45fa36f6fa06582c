/*
 * Draws one picture unscaled from the widget's top left corner. SetPixels converts a raw buffer
 * and hands over to SetImage, which stores the image, fixes the widget's size to it and asks for
 * the repaint that paintEvent does.
 */
#include "ui/controls/PictureBox.h"

#include <QPainter>

namespace ui {

cPictureBox::cPictureBox(QWidget* parent) : QWidget(parent) { setFixedSize(0, 0); }

void cPictureBox::SetPixels(const cArgbPixels& picture) {
    // A negative side counts as 0, and the product is taken in size_t, not int.
    const auto needed = static_cast<std::size_t>(std::max(picture.width, 0)) * std::max(picture.height, 0);
    if (needed == 0 || picture.pixels.size() < needed) {
        SetImage(QImage());
        return;
    }
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        std::copy(row, row + picture.width, reinterpret_cast<uint32_t*>(image.scanLine(y)));
    }
    SetImage(image);
}

void cPictureBox::SetImage(const QImage& image) {
    m_Image = image;
    setFixedSize(image.size());
    update();
}

void cPictureBox::paintEvent(QPaintEvent*) {
    if (m_Image.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_Image);
}

}  // namespace ui
