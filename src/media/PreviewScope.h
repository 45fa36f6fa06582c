#pragma once
// A dialog's previews end with the dialog. The dialog holds a cPreviewScope
// for its lifetime; when the scope goes it stops the WAV and the music that
// previews started while it lived, if they still hold their output. What
// played before it opened is left alone, so scopes nest: an inner dialog's
// scope stops what started inside it and leaves the music its owner's
// preview plays.
#include <cstdint>

namespace media {

class cPreviewScope {
public:
    cPreviewScope();
    ~cPreviewScope();
    cPreviewScope(const cPreviewScope&) = delete;
    cPreviewScope& operator=(const cPreviewScope&) = delete;

private:
    std::uint64_t m_FirstStart;  // the number the first preview started in the scope gets
};

// The two outputs a preview plays on, as the previews (media/SoundPreview.cpp)
// tell the scopes what they started and what they silenced.
enum class ePreviewOutput { kWave, kMusic };
void NotePreviewStarted(ePreviewOutput output);
void NotePreviewSilenced(ePreviewOutput output);

}  // namespace media
