/*
 * Converts Shift-JIS bytes to a QString by way of UTF-8.
 */
#include "ui/controls/SjisText.h"

#include "text/Sjis.h"

namespace ui {

QString FromSjis(std::string_view sjis) { return QString::fromStdString(text::SjisToUtf8(sjis)); }

}  // namespace ui
