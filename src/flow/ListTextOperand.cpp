/*
 * Builds the operand texts of conditions, each paired with a form that With later uses to choose
 * the fitting ending.
 */
#include "flow/ListTextOperand.h"

#include "flow/CondRecord.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextNames.h"
#include "flow/StatusTables.h"
#include "text/Sjis.h"

std::string cOperandText::With(const std::array<const char*, kFormCount>& utf8Endings) const {
    return text + text::Sjis(utf8Endings[form]);
}

cOperandText StatusOperand(int target, int status, int charaVar, const text::cTextTable& targetWords) {
    const cStatusRow* row = StatusRow(target, status);
    const std::string& name = row ? row->text : NoName();
    // The system target has no owner word, so it leaves before targetWords is indexed.
    if (target == kTargetSystem) return {kFormSystemStatus, SjisTextf(" %s", name.c_str())};
    const std::string& whose = targetWords[target];
    // A character variable shows its numbered label instead of the status name: 3 gives "3
    // キャラ変数-3" in the brackets.
    if (status == kStatusCharaVar) {
        return {kFormCharaVarOf, SjisTextf(" %s の 「%s」", whose.c_str(), CharaVarWord(charaVar).c_str())};
    }
    return {kFormStatusOf, SjisTextf(" %s の %s", whose.c_str(), name.c_str())};
}

cOperandText VariableOperand(int scope, int number) {
    return {kFormVariable, SjisTextf(" 「%s %s」", ThreeDigits(number).c_str(), VarName(scope, number).c_str())};
}
