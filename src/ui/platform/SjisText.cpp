/*
 * Makes QStrings from Shift-JIS text, sending source literals through that encoding first.
 */
#include "ui/platform/SjisText.h"

#include "text/Sjis.h"

namespace ui {

QString FromSjis(std::string_view sjis) { return QString::fromStdString(text::SjisToUtf8(sjis)); }

QString Text(std::string_view utf8Literal) { return FromSjis(text::Sjis(utf8Literal)); }

}  // namespace ui
