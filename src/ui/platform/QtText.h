#pragma once
// Shift-JIS record text to and from the strings widgets show.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

QString FromSjis(std::string_view sjis);
// Nothing when the text holds a character Shift-JIS cannot store.
std::optional<std::string> ToSjis(const QString& text);

}  // namespace ui
