#include "code/CodeMessages.h"

#include "text/Sjis.h"

namespace code {
namespace {

// The argument is statement text, already Shift-JIS, so it is spliced in
// rather than passed through a printf format (a "%" in it must stay as typed).
std::string Fill(std::string_view utf8Template, std::string_view sjisArgument) {
    std::size_t at = utf8Template.find("%s");
    return text::Sjis(utf8Template.substr(0, at)) + std::string(sjisArgument) + text::Sjis(utf8Template.substr(at + 2));
}

}  // namespace

std::string MsgNoClosingBracket() { return text::Sjis("\")\"が見つかりません！"); }
std::string MsgCallNotClosed(std::string_view function) { return Fill("関数 %s で\")\"が見つかりません！", function); }
std::string MsgBadArguments(std::string_view function) { return Fill("関数 %s の引数が不正です！", function); }
std::string MsgUnknownToken(std::string_view token) { return Fill("定数 \"%s\" が認識できません！", token); }
std::string MsgUnknownObject(std::string_view object) {
    return Fill("オブジェクト \"%s.\" が認識できません！", object);
}
std::string MsgDivisionByZero(std::string_view evaluated) { return Fill("0除算が行われました！(%s)", evaluated); }
std::string MsgBadOperator() { return text::Sjis("演算子のエラー（未定義？）"); }
std::string MsgMissingOperand(std::string_view op) { return Fill("演算子 \"%s\" の前後には値が必要です！", op); }
std::string MsgMissingOperator(std::string_view operand) { return Fill("\"%s\" の前に演算子が必要です！", operand); }
std::string MsgAssignToValue(std::string_view evaluated) {
    return Fill("\"=\" の左辺が変数でもステータスでもありません！(%s)", evaluated);
}
std::string MsgNestingTooDeep() { return text::Sjis("括弧の入れ子が深すぎます！"); }

}  // namespace code
