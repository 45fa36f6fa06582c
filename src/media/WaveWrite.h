#pragma once
// Writing sound: 16-bit PCM wave files (mono) and standard MIDI files
// (format 0, one track).
#include <cstdint>
#include <utility>
#include <vector>

// A RIFF "WAVE" file of mono 16-bit samples.
std::vector<char> WaveBytes(const std::vector<int16_t>& samples, int sampleRate);

struct cMidiNote {
    int start = 0;   // in ticks
    int length = 0;  // in ticks
    int key = 60;    // 60 is middle C
    int velocity = 96;
    int channel = 0;
};

// A format-0 file: tempo, the programs of the used channels, the notes.
// `programs` holds (channel, program) pairs.
std::vector<char> MidiBytes(const std::vector<cMidiNote>& notes, int ticksPerQuarter, int microsecondsPerQuarter,
                            const std::vector<std::pair<int, int>>& programs);
