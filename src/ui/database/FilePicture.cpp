/*
 * Loads a picture by its stored path with the project's palettes and returns it as a QImage, or a
 * null one when there is nothing to load.
 */
#include "ui/database/FilePicture.h"

#include "app/Project.h"
#include "ui/media/DibImage.h"

namespace ui {

QImage FilePicture(const std::string& storedPath, int mirrorStrip) {
    if (storedPath.empty()) return {};
    cImageDesc desc;
    desc.m_Name = storedPath;
    desc.m_Mask = true;
    desc.m_MirrorWidth = mirrorStrip;
    cDib dib;
    cPictureError error;
    if (!dib.LoadQuiet(desc, g_Project.m_Pictures.m_Palettes, error)) return {};
    return ToQImage(dib);
}

}  // namespace ui
