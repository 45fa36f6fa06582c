#include <QtTest>

#include "UiTest.h"
#include "ui/controls/PictureBox.h"

// The picture box shows ARGB pixels at their own size, and nothing for a
// buffer shorter than its size says.
class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsPixelsAtTheirSize() {
        ui::cPictureBox box;
        ui::cArgbPixels picture{3, 2, {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000, 0xffffffff, 0xff808080}};
        box.SetPixels(picture);
        QCOMPARE(box.size(), QSize(3, 2));
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.pixel(0, 0), 0xffff0000u);
        QCOMPARE(shown.pixel(2, 0), 0xff0000ffu);
        QCOMPARE(shown.pixel(1, 1), 0xffffffffu);

        picture.pixels.pop_back();
        box.SetPixels(picture);
        QVERIFY(box.Image().isNull());
        QCOMPARE(box.size(), QSize(0, 0));
    }
};
QV_UI_TEST(PictureBoxTest)

#include "PictureBoxTest.moc"
