#pragma once
// A picture the database names by path, read for a preview of a page: with
// its mask, its cells mirrored in strips of `mirrorStrip` dots when asked. A
// null image when the path is empty or the file cannot be read; the page
// shows an empty box then, without a message.
#include <QImage>
#include <string>

namespace ui {

QImage FilePicture(const std::string& storedPath, int mirrorStrip = 0);

}  // namespace ui
