#pragma once
// What a new command of each kind starts with, and what every command
// dialog needs before it opens.
#include "flow/CommandKinds.h"

class cEdCommand;

namespace cmd {

// Which optional record a kind's dialog edits.
bool UsesMove(eCommandKind kind);  // the movements "直線移動" .. "移動の無効化", and "ワープ"
bool UsesShot(eCommandKind kind);  // shot, sword and the three summons

// A new command as the command chooser makes it (host 0 for flows, 1 for item
// effects): its parameter vector with the kind's defaults, its cEdMove or
// cEdShot with theirs, and the time, parallel flag, animation and sound the
// kind starts with.
cEdCommand NewCommand(int host, int kindNumber);

// Before a dialog opens on an existing command: the parameter vector gets the
// kind's length, and a missing cEdMove or cEdShot that the dialog edits is
// created with the record's own defaults.
void PrepareForDialog(cEdCommand& c);

}  // namespace cmd
