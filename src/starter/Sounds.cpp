/*
 * Synthesises three sound effects, two MIDI tunes and an Ogg loop from tables of notes and tones.
 * The effects pass lists of cTone through Mix, which sums them into 16-bit samples, and on to
 * WaveBytes. The MIDI tunes hand the notes from Melody to MidiBytes and are never sampled here.
 * MeadowOgg joins both ways: Tones turns Melody's notes into tones, which Mix renders for the Ogg
 * encoder. Nothing is kept between calls.
 */
#include "starter/Sounds.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "media/OggWrite.h"
#include "media/WaveWrite.h"

namespace starter {
namespace {

constexpr int kRate = 22050;

enum class eWave { kSquare, kTriangle };

// Times count from the start of the clip. Tones may overlap, because Mix adds them, and equal
// fromHz and toHz hold a steady pitch.
struct cTone {
    int startMs;
    int lengthMs;
    int fromHz;  // the pitch slides from fromHz to toHz over the tone
    int toHz;
    eWave wave;
};

// Mixes the tones with a short attack and a linear release.
std::vector<int16_t> Mix(const std::vector<cTone>& tones, int totalMs) {
    // Sums are kept in 32 bits, since overlapping tones can exceed 16 bits before the clamp at the
    // end.
    std::vector<int32_t> mix(static_cast<std::size_t>(kRate) * totalMs / 1000, 0);
    for (const cTone& t : tones) {
        const int first = kRate * t.startMs / 1000, count = kRate * t.lengthMs / 1000, attack = kRate / 200;
        uint32_t phase = 0;  // 32-bit fixed point: one full turn is 2^32
        // A tone that runs past totalMs is cut off at the end of the buffer. One too short for a
        // single sample never enters the loop, so count is not zero in the divisions below.
        for (int i = 0; i < count && first + i < static_cast<int>(mix.size()); ++i) {
            const int64_t hz = t.fromHz + int64_t{t.toHz - t.fromHz} * i / count;
            // Adds the part of a turn that one sample covers; unsigned overflow wraps the phase at
            // each full turn. Adding up steps, instead of working the phase out from i, keeps the
            // wave continuous while the pitch slides.
            phase += static_cast<uint32_t>((hz << 32) / kRate);
            int32_t value;
            if (t.wave == eWave::kSquare) {
                value = phase < 0x80000000u ? 6000 : -6000;
            } else {
                const int32_t ramp = static_cast<int32_t>(phase >> 16);  // 0..65535
                // Rises from -12000 at ramp 0 to 11999 at the middle, then falls back. The largest
                // product, 32767 * 24000, still fits 32 bits.
                value = (ramp < 32768 ? ramp : 65535 - ramp) * 24000 / 32768 - 12000;
            }
            // A factor in 256ths. A 180 ms tone has 3969 samples: the factor climbs to 253 at
            // sample 109, goes on from 248 at sample 110 and ends at 0, so the tone neither starts
            // nor stops with a jump.
            const int envelope = i < attack ? 256 * i / attack : 256 * (count - i) / count;
            mix[first + i] += value * envelope / 256;
        }
    }
    std::vector<int16_t> samples(mix.size());
    // Three triangle tones at their peaks could reach about 36000, which would wrap in 16 bits
    // without the clamp.
    for (std::size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(std::clamp(mix[i], -32767, 32767));
    return samples;
}

std::vector<char> Render(const std::vector<cTone>& tones, int totalMs) { return WaveBytes(Mix(tones, totalMs), kRate); }

// Ticks in a quarter note, the time unit of every cMidiNote here; an eighth is 48.
constexpr int kQuarter = 96;

// Notes in eighths: (key, eighths); key 0 is a rest.
std::vector<cMidiNote> Melody(std::initializer_list<std::pair<int, int>> notes, int channel, int velocity) {
    std::vector<cMidiNote> out;
    int at = 0;
    for (auto [key, eighths] : notes) {
        const int length = eighths * kQuarter / 2;
        // The note sounds 4 ticks less than its slot, which parts it from the next one: three
        // eighths take 144 ticks and sound for 140. A rest adds no note but still moves the time
        // on.
        if (key) out.push_back({at, length - 4, key, velocity, channel});
        at += length;
    }
    return out;
}

// The pitch of a key (60 is middle C) in whole hertz, from one octave in
// hundredths of a hertz.
int KeyHz(int key) {
    static constexpr int kOctave[12] = {26163, 27718, 29366, 31113, 32963, 34923,
                                        36999, 39200, 41530, 44000, 46616, 49388};
    // Key 60 has shift 0, and each octave doubles or halves the pitch. Key 48 gives 26163 >> 1 =
    // 13081, so 130 Hz. Scaling comes before the division by 100 to keep the hundredths. The key
    // must not be negative, as it indexes the table.
    const int shift = key / 12 - 5, centiHz = kOctave[key % 12];
    return (shift >= 0 ? centiHz << shift : centiHz >> -shift) / 100;
}

// Notes played by the synthesiser instead of a MIDI player, `msPerQuarter` a beat.
std::vector<cTone> Tones(const std::vector<cMidiNote>& notes, int msPerQuarter, eWave wave) {
    std::vector<cTone> tones;
    for (const cMidiNote& n : notes) {
        // One eighth, 44 sounding ticks at 500 ms a quarter, becomes 229 ms. Velocity and channel
        // are dropped, which is why MeadowOgg passes zeros for them.
        tones.push_back(
            {n.start * msPerQuarter / kQuarter, n.length * msPerQuarter / kQuarter, KeyHz(n.key), KeyHz(n.key), wave});
    }
    return tones;
}

// Encoders draw a stream's serial number at random; the starter project must
// come out the same on every run.
constexpr int kOggSerial = 0x5156344F;

}  // namespace

std::vector<char> ChimeWave() {
    // Each note starts 60 ms before the last one ends, so they ring into each other; the third
    // stops at 660 ms, inside the 700.
    return Render({{0, 180, 784, 784, eWave::kTriangle},
                   {120, 180, 988, 988, eWave::kTriangle},
                   {240, 420, 1175, 1175, eWave::kTriangle}},
                  700);
}

std::vector<char> CoinWave() {
    return Render({{0, 70, 988, 988, eWave::kSquare}, {70, 230, 1319, 1319, eWave::kSquare}}, 320);
}

std::vector<char> JumpWave() { return Render({{0, 220, 300, 900, eWave::kSquare}}, 240); }

std::vector<char> TitleMidi() {
    // C major, gently: melody on a music box, a held chord on strings.
    std::vector<cMidiNote> notes = Melody({{72, 2},
                                           {76, 2},
                                           {79, 2},
                                           {76, 2},
                                           {77, 2},
                                           {74, 2},
                                           {71, 2},
                                           {74, 2},
                                           {72, 2},
                                           {76, 2},
                                           {79, 3},
                                           {81, 1},
                                           {79, 4},
                                           {0, 4}},
                                          0, 90);
    // Pairs of start in eighths and root key. The second chord starts at tick 384 with keys 55, 59
    // and 62, and stops 8 ticks before the third begins.
    for (auto chord : {std::pair{0, 48}, {8, 43}, {16, 48}}) {
        for (int k : {0, 4, 7})
            notes.push_back({chord.first * kQuarter / 2, 8 * kQuarter / 2 - 8, chord.second + 12 + k, 60, 1});
    }
    return MidiBytes(notes, kQuarter, 600000, {{0, 10}, {1, 48}});
}

std::vector<char> FieldMidi() {
    std::vector<cMidiNote> notes =
        Melody({{67, 1}, {72, 1}, {76, 2}, {74, 1}, {72, 1}, {74, 2}, {76, 1}, {79, 1}, {77, 2}, {76, 1}, {74, 1},
                {72, 4}, {69, 1}, {71, 1}, {72, 2}, {74, 2}, {76, 1}, {74, 1}, {72, 2}, {71, 2}, {72, 6}},
               0, 100);
    const std::vector<cMidiNote> bass = Melody({{36, 2},
                                                {43, 2},
                                                {41, 2},
                                                {43, 2},
                                                {36, 2},
                                                {43, 2},
                                                {41, 2},
                                                {43, 2},
                                                {33, 2},
                                                {40, 2},
                                                {41, 2},
                                                {43, 2},
                                                {36, 2},
                                                {43, 2},
                                                {36, 4}},
                                               1, 80);
    // The bass starts again from tick 0, so the joined list is not in order of time; the channel
    // tells the two parts apart.
    notes.insert(notes.end(), bass.begin(), bass.end());
    return MidiBytes(notes, kQuarter, 400000, {{0, 80}, {1, 33}});
}

std::vector<char> MeadowOgg() {
    // Four seconds at 120 beats a minute: a triangle melody over a square
    // bass, ending on the chord it starts from so that it loops.
    std::vector<cTone> tones = Tones(Melody({{72, 1},
                                             {76, 1},
                                             {79, 2},
                                             {77, 1},
                                             {76, 1},
                                             {74, 2},
                                             {72, 1},
                                             {74, 1},
                                             {76, 1},
                                             {79, 1},
                                             {77, 2},
                                             {76, 2}},
                                            0, 0),
                                     500, eWave::kTriangle);
    // Both parts add up to 16 eighths, or 8 quarters of 500 ms: the 4000 ms given to Mix. Change
    // one length and the others must follow, or the loop is cut short or gains a silence.
    const std::vector<cTone> bass = Tones(Melody({{48, 4}, {53, 4}, {55, 4}, {48, 4}}, 0, 0), 500, eWave::kSquare);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return OggVorbisBytes(Mix(tones, 4000), kRate, 0.4f, kOggSerial);
}

}  // namespace starter
