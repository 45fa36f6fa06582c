#include "media/PreviewScope.h"

#include <array>

#include "platform/Sound.h"

namespace media {
namespace {

// Previews are numbered as they start; each output keeps the number of the
// preview it plays (0: none, or something no preview started).
std::uint64_t g_Starts = 0;
std::array<std::uint64_t, 2> g_Playing{};

std::uint64_t& Playing(ePreviewOutput output) { return g_Playing[output == ePreviewOutput::kWave ? 0 : 1]; }

}  // namespace

void NotePreviewStarted(ePreviewOutput output) { Playing(output) = ++g_Starts; }

void NotePreviewSilenced(ePreviewOutput output) { Playing(output) = 0; }

cPreviewScope::cPreviewScope() : m_FirstStart(g_Starts + 1) {}

cPreviewScope::~cPreviewScope() {
    if (Playing(ePreviewOutput::kWave) >= m_FirstStart) {
        platform::Sound().StopWave();
        NotePreviewSilenced(ePreviewOutput::kWave);
    }
    if (Playing(ePreviewOutput::kMusic) >= m_FirstStart) {
        platform::Sound().StopMusic();
        NotePreviewSilenced(ePreviewOutput::kMusic);
    }
}

}  // namespace media
