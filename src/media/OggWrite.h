#pragma once
// Writing Ogg Vorbis files (mono) with the Vorbis reference encoder library.
#include <cstdint>
#include <vector>

// An Ogg Vorbis stream of mono 16-bit samples, variable bit rate at `quality`
// (-0.1 to 1). The stream's serial number is given rather than drawn, so the
// same samples always give the same bytes. Empty when the encoder refuses
// the rate.
std::vector<char> OggVorbisBytes(const std::vector<int16_t>& samples, int sampleRate, float quality, int serialNumber);
