#pragma once
// A picture shown at its own size: 32-bit ARGB pixels, row by row from the
// top, as the core's image buffers convert to.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace ui {

struct cArgbPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height, 0xAARRGGBB
};

class cPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit cPictureBox(QWidget* parent = nullptr);

    // A buffer too short for its size shows nothing rather than reading beyond it.
    void SetPixels(const cArgbPixels& picture);
    void SetImage(const QImage& image);
    const QImage& Image() const { return m_Image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_Image;
};

}  // namespace ui
