#pragma once
// The small dialog that asks for one line of text ("文字列の入力", its
// caption replaced by the caller's).
#include <QString>
#include <optional>
#include <string>

#include "controls/TextField.h"

class QWidget;

namespace ui {

// The text entered (Shift-JIS), starting from `stored`; nothing when cancelled.
std::optional<std::string> AskText(QWidget* parent, const QString& caption, const std::string& stored,
                                   const ctl::cTextLimits& limits);

}  // namespace ui
