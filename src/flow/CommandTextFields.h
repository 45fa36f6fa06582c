#pragma once
// The text boxes of the message and code-execution dialogs.
#include "controls/TextField.h"
#include "flow/CommandParamsLayout.h"

namespace cmd {

inline const ctl::cTextLimits kMessageTextField = ctl::cTextLimits::MultiLine(true, kMessageLineChars, kMessageLines);
inline const ctl::cTextLimits kCodeTextField = ctl::cTextLimits::SingleLine(kCodeTextBytes, false);

}  // namespace cmd
