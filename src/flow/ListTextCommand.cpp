/*
 * Puts a command row together from a prefix, the kind name and the details. RowParts hands the
 * command to the row builder of its kind group, and those builders can use the prefix and record
 * helpers defined here.
 */
#include "flow/ListTextCommand.h"

#include "flow/CommandRecord.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextKinds.h"
#include "text/Sjis.h"

std::string TimePrefix(const cEdCommand& c, long long tenths) {
    return SjisTextf("%s%lld", c.m_Parallel ? "P-" : "", tenths);
}

std::string EstimatePrefix(const cEdCommand& c, double tenths) {
    return SjisTextf("%s%0.1lf?", c.m_Parallel ? "P-" : "", tenths);
}

std::string UnknownTimePrefix(const cEdCommand& c) { return c.m_Parallel ? "P-?" : "?"; }

std::string FixedPrefix(const char* utf8) { return text::Sjis(utf8); }

const cEdMove& MoveOf(const cEdCommand& c) {
    static const cEdMove fresh;
    return c.m_Move ? *c.m_Move : fresh;
}

const cEdShot& ShotOf(const cEdCommand& c) {
    static const cEdShot fresh;
    return c.m_Shot ? *c.m_Shot : fresh;
}

namespace {

cRowParts RowParts(const cEdCommand& c) {
    const eCommandKind kind = c.Kind();
    // These tests rely on the order of eCommandKind: a new kind must sit inside the range of its
    // group, and everything from kCmdFlowOp up goes to ParamKindRow.
    if (kind >= kCmdWait && kind <= kCmdJump) return MoveKindRow(c);
    if (kind >= kCmdShot && kind <= kCmdSummonItem) return ActionKindRow(c);
    if (kind >= kCmdFlowOp) return ParamKindRow(c);
    // An empty or unknown kind: nothing to tell.
    return {TimePrefix(c, c.m_Time), {}};
}

}  // namespace

std::string CommandRowText(const cEdCommand& command) {
    const cRowParts parts = RowParts(command);
    return parts.prefix + SjisTextf(" ◆ %s ◆", CommandKindName(command.Kind()).c_str()) + parts.details;
}
