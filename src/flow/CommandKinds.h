#pragma once
// The command kinds of the two kind tables. Flow commands of characters
// (host 0) are numbered 0..36; item effects (host 1) have "フローの変更" at 1
// and the character kinds 17..36 at 2..21. Code works with eCommandKind, which
// names every kind once whatever table it came from.
#include <cstdint>
#include <string>
#include <vector>

enum eCommandHost : uint8_t { kHostFlow = 0, kHostItem = 1 };

enum eCommandKind : int {
    kCmdUnknown = -1,  // a kind number beyond its table (damaged file)
    kCmdNone = 0,
    kCmdWait = 1,
    kCmdStraightMove = 2,
    kCmdTurnBackMove = 3,
    kCmdCircleMove = 4,
    kCmdChargeMove = 5,
    kCmdHomingMove = 6,
    kCmdAvoidScreenMove = 7,
    kCmdDisableMove = 8,
    kCmdChangeDir = 9,
    kCmdJump = 10,
    kCmdShot = 11,
    kCmdSword = 12,
    kCmdSummonBlock = 13,
    kCmdSummonChara = 14,
    kCmdSummonItem = 15,
    kCmdFlowOp = 16,
    kCmdStageClear = 17,
    kCmdGameWait = 18,
    kCmdMessage = 19,
    kCmdWarp = 20,
    kCmdSetTarget = 21,
    kCmdStatusOp = 22,
    kCmdStatusOp2 = 23,
    kCmdObtainItem = 24,
    kCmdChangeGraphic = 25,
    kCmdChangeAnimeSet = 26,
    kCmdRunAnime = 27,
    kCmdRunEffect = 28,
    kCmdRunCharaEffect = 29,
    kCmdRunScreenEffect = 30,
    kCmdShowPicture = 31,
    kCmdScreenColour = 32,
    kCmdChangeBackground = 33,
    kCmdPlaySound = 34,
    kCmdPlayBgm = 35,
    kCmdRunCode = 36,
    kCmdChangeFlows = 37,  // item table only
    kCmdKindCount = 38,
};

// Item kind k >= 2 is character kind k + 15.
inline constexpr int kItemKindOffset = 15;

// Number of rows of a host's kind table (37 for flows, 22 for items, 0 for
// a host number that is neither).
int HostKindCount(int host);

// The kind that (host, kind number) stands for; kCmdUnknown beyond the table.
eCommandKind CommandKindOf(int host, int kind);

// The kind number of `kind` in the table of `host`; -1 when the table lacks it.
int HostKindNumber(int host, eCommandKind kind);

// The kinds of a host's table in kind-number order (the command chooser).
std::vector<eCommandKind> HostKinds(int host);

// Length of m_Params for a kind (0 for kCmdUnknown).
int ParamCount(eCommandKind kind);
// The most parameters any kind has: the longest vector the editor writes.
int MaxParamCount();

// Number of the kind's parameter dialog template (0 when it has none).
int DialogTemplate(eCommandKind kind);

// Kind name as listed in the command chooser, Shift-JIS ("" for none/unknown).
const std::string& CommandKindName(eCommandKind kind);
