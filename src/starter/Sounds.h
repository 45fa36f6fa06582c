#pragma once
// The sounds of the starter project, synthesised here. Only integer
// arithmetic, so every run and every machine gives the same samples; the Ogg
// encoder, which computes in floating point, gives the same bytes on every
// run of one build.
#include <vector>

namespace starter {

std::vector<char> ChimeWave();  // a rising three-note chime (the preview sound)
std::vector<char> CoinWave();   // a short two-note blip
std::vector<char> JumpWave();   // a rising sweep
std::vector<char> TitleMidi();  // a short calm tune
std::vector<char> FieldMidi();  // a livelier loop with a bass line
std::vector<char> MeadowOgg();  // a four-second Ogg Vorbis loop, melody and bass

}  // namespace starter
