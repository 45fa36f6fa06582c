#pragma once
// Test play: find the game program, put what it will read on disk, start it,
// and take the editor back when it ends.
#include <cstdint>

// The stage test ("テストプレイ", wholeGame 0) or the whole game (1).
void LaunchTestPlay(int wholeGame);

// The game program's end-of-test report: code 0 ends the test play, any
// other code is accepted without effect.
void OnGameMessage(std::uint32_t code);

// For the window's timer while a test play runs: the game program's process
// ending stands for its end report.
void PollTestPlay();
