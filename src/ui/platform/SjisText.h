#pragma once
// Texts on the screen. Records hold Shift-JIS; the sources' own texts are
// UTF-8 literals, shown as the core would store them.
#include <QString>
#include <string_view>

namespace ui {

// A text of the core (Shift-JIS).
QString FromSjis(std::string_view sjis);
// A literal of the sources ("挿入"), through Shift-JIS like every text of the
// core, so both show alike.
QString Text(std::string_view utf8Literal);

}  // namespace ui
