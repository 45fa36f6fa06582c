/*
 * Keeps a MIDI file as its raw bytes and works out everything else from them on demand. Load takes
 * new bytes only once the check accepts them, Save writes them unchanged, and Dump runs the check
 * again and lists the merged events. The constructor supplies a tune, so Save and Dump have data
 * before any Load.
 */
#include "app/MidiDocument.h"

#include <utility>

#include "media/MidiCheck.h"
#include "media/WaveWrite.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"
#include "text/Sjis.h"

cMidiDocument::cMidiDocument() {
    const std::vector<char> tune = MidiBytes({{0, 48, 60}, {48, 48, 64}, {96, 96, 67}}, 96, 500000, {{0, 0}});
    m_Bytes.assign(tune.begin(), tune.end());
}

bool cMidiDocument::Load(const std::string& path) {
    media::cMidiFile file = media::ReadMidiFile(NativePath(path), path);
    const media::cMidiCheck& check = file.m_Check;
    if (!check.Accepted()) {
        // Separates a file that could not be opened from one that was read and then refused for
        // its contents.
        const bool opened = check.m_Refusal != media::eMidiRefusal::kCannotOpen;
        SetLastLoadFailure(
            {path, opened, check.m_Offset, text::SjisToUtf8(media::MidiRefusalLine(check.m_Refusal, path))});
        // m_Bytes is untouched on this path, so the document still holds the earlier tune or file.
        return false;
    }
    m_Bytes = std::move(file.m_Bytes);
    return true;
}

bool cMidiDocument::Save(const std::string& path) {
    return SaveRawFile(path, [this](cWriter& out) { out.Write(m_Bytes.data(), m_Bytes.size()); });
}

void cMidiDocument::Dump(cJsonWriter& out) {
    const media::cMidiCheck check = media::CheckMidi(m_Bytes);
    out.BeginObject();
    out.Key("format");
    out.Int(check.m_Format);
    out.Key("division");
    out.Int(check.m_Division);
    out.Key("tracks");
    out.Int(check.m_Tracks);
    out.Key("endTime");
    out.Int(static_cast<long long>(check.m_EndTime));
    out.Key("events");
    out.BeginArray();
    std::string data;
    for (const media::cMidiEvent& event : media::MergedMidiEvents(m_Bytes)) {
        out.BeginObject();
        out.Key("time");
        out.Int(static_cast<long long>(event.m_Time));
        out.Key("track");
        out.Int(event.m_Track);
        out.Key("status");
        out.Int(event.m_Status);
        // In a MIDI file status 0xFF marks a meta event, whose kind is in a separate type byte;
        // other events get no "meta" key.
        if (event.m_Status == 0xFF) {
            out.Key("meta");
            out.Int(event.m_MetaType);
        }
        data.clear();
        for (uint8_t byte : event.m_Data) {
            if (!data.empty()) data += ' ';
            // High half first, then low: the bytes 0x07 and 0xA1 become "07 A1", and an event
            // without data gives an empty text.
            data += "0123456789ABCDEF"[byte >> 4];
            data += "0123456789ABCDEF"[byte & 0x0F];
        }
        out.Key("data");
        out.Text(data);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}
