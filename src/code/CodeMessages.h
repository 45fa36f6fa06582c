#pragma once
// The checker's error texts, Shift-JIS, with the offending text filled in.
#include <string>
#include <string_view>

namespace code {

std::string MsgNoClosingBracket();                          // a group without ")"
std::string MsgCallNotClosed(std::string_view function);    // a call without ")"
std::string MsgBadArguments(std::string_view function);     // wrong argument count
std::string MsgUnknownToken(std::string_view token);        // not an operator, name or number
std::string MsgUnknownObject(std::string_view object);      // prefix before "." not an object
std::string MsgDivisionByZero(std::string_view evaluated);  // "/" or "%" by zero
std::string MsgBadOperator();                               // operator outside the table
std::string MsgMissingOperand(std::string_view op);         // operator without a value on a side
std::string MsgMissingOperator(std::string_view operand);   // two values side by side
std::string MsgAssignToValue(std::string_view evaluated);   // "=" with a plain value on its left
std::string MsgNestingTooDeep();                            // more levels than the checker follows

}  // namespace code
