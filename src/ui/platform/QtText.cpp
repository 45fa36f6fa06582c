/*
 * Converts record text to QString and back, with UTF-8 as the step between.
 */
#include "ui/platform/QtText.h"

#include "text/Sjis.h"

namespace ui {

QString FromSjis(std::string_view sjis) { return QString::fromStdString(text::SjisToUtf8(sjis)); }

std::optional<std::string> ToSjis(const QString& text) { return text::Utf8ToSjis(text.toStdString()); }

}  // namespace ui
