/*
 * Loads a small palette bitmap from a temporary folder as a masked surface and compares the
 * converted image with the expected colours pixel by pixel.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "UiTest.h"
#include "media/BmpBuilder.h"
#include "media/Dib.h"
#include "platform/Shell.h"
#include "ui/media/DibImage.h"

// A surface shown through Qt: its mask becomes alpha 0, the rest the colours
// of the palette, in an image that owns its pixels.
class DibImageTest : public QObject {
    Q_OBJECT

private slots:
    void TheMaskBecomesTransparentAndTheRestKeepsThePaletteColours() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QDir().mkpath("bmp");
        // Indices row by row from the top, 0 5 6 and then 6 0 5: index 0 is to come out
        // transparent, 5 and 6 in the colours set below.
        const std::vector<char> bytes = bmptest::cBmp{3, 2, 8, false, {0, 5, 6, 6, 0, 5}, {}}.Bytes();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load opens it.
        std::ofstream("bmp/t.bmp", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

        cPalettes palettes;
        palettes.m_Palette[5] = bmptest::Quad(200, 100, 50);
        palettes.m_Palette[6] = bmptest::Quad(1, 2, 3);
        palettes.DeriveFromPalette();
        cImageDesc desc;
        desc.m_Name = "bmp\\t.bmp";
        desc.m_Mask = true;
        cDib dib;
        const bool loaded = dib.Load(desc, palettes);
        // Restored before the check: a failing QVERIFY returns at once and would leave the process
        // in the temporary folder.
        QDir::setCurrent(before);
        QVERIFY(loaded);

        QImage image = ui::ToQImage(dib);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), QSize(3, 2));
        const QRgb expected[2][3] = {{0, qRgb(200, 100, 50), qRgb(1, 2, 3)}, {qRgb(1, 2, 3), 0, qRgb(200, 100, 50)}};
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) QCOMPARE(image.pixel(x, y), expected[y][x]);
        }
        // With the mask ignored, the same index 0 pixel is opaque.
        QCOMPARE(qAlpha(ui::ToQImage(dib, eMaskUse::kIgnore).pixel(0, 0)), 255);

        // The image keeps its pixels after the surface is gone.
        dib.Free();
        QCOMPARE(image.pixel(1, 0), qRgb(200, 100, 50));
        QVERIFY(ui::ToQImage(dib).isNull());
    }
};

QV_UI_TEST(DibImageTest)
#include "DibImageTest.moc"
