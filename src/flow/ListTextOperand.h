#pragma once
// The sides of status conditions and status operations in list texts: a
// status of someone, a character variable, a system status or a common or
// stage variable. Each text starts with a blank; what follows it ("が", "を")
// depends on the form and on the row.
#include <array>
#include <string>

#include "text/TextTable.h"

enum eOperandForm : int { kFormStatusOf = 0, kFormCharaVarOf, kFormSystemStatus, kFormVariable, kFormCount };

struct cOperandText {
    eOperandForm form;
    std::string text;  // Shift-JIS

    // The text followed by the ending its form takes in a row.
    std::string With(const std::array<const char*, kFormCount>& utf8Endings) const;
};

// " %s の %s" (whose, status), " %s の 「%s」" (whose, character variable) or,
// for the system, " %s" (system status).
cOperandText StatusOperand(int target, int status, int charaVar, const text::cTextTable& targetWords);

// " 「%s %s」": variable number in three digits and its name.
cOperandText VariableOperand(int scope, int number);
