#pragma once
// What a command dialog shows under its fields and notes: the kinds whose
// text names variables show those names for reference.
#include <cstdint>

#include "flow/CommandKinds.h"

enum class eCommandPanel : uint8_t {
    kNone,
    kCode,           // the code text's commands and variables
    kVariableLists,  // the variable names a message may show
};

eCommandPanel ExtraPanelOf(eCommandKind kind);
