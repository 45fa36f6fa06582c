#pragma once
// The edit commands of `quorvan4-tool edit`, one per line, applied to the
// project's current stage through the editing state as the canvas applies
// mouse and key input.
#include <istream>
#include <string>

// Reads every line first; a line that is not understood gives
// "line N: ..." and nothing is applied. Otherwise applies them all and
// returns an empty text. Message boxes are answered as the commands say
// (a clear is answered Yes) and shown on `notes`.
std::string RunEditCommands(std::istream& in, std::string& notes);
