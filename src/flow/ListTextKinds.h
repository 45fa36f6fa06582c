#pragma once
// The two variable parts of a command row, built per kind: the prefix that
// tells how long the command runs, and the details after the kind name.
#include <string>

class cEdCommand;
class cEdMove;
class cEdShot;

struct cRowParts {
    std::string prefix;
    std::string details;
};

// Prefix forms. A number of tenths reads "P-%d" for a parallel command and
// "%d" otherwise; an estimate "P-%0.1lf?" or "%0.1lf?"; a time that cannot be
// told "P-?" or "?".
std::string TimePrefix(const cEdCommand& c, long long tenths);
std::string EstimatePrefix(const cEdCommand& c, double tenths);
std::string UnknownTimePrefix(const cEdCommand& c);

// Texts that read the same whether the command runs in parallel or not.
std::string FixedPrefix(const char* utf8);

// The movement and action records of a command. Kinds that use them always
// have them; a command that lacks one (a damaged file) reads as a fresh one.
const cEdMove& MoveOf(const cEdCommand& c);
const cEdShot& ShotOf(const cEdCommand& c);

// Rows of the movement kinds ("ウエイト" .. "ジャンプ"), the action kinds
// ("ショット" .. "アイテム召喚") and the kinds that keep their settings in
// m_Params, m_Text or the warp's movement record.
cRowParts MoveKindRow(const cEdCommand& c);
cRowParts ActionKindRow(const cEdCommand& c);
cRowParts ParamKindRow(const cEdCommand& c);
