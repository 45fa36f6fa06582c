#pragma once
// A MIDI file as a document of the command-line tool: loaded when the sound
// preview's check accepts it, saved byte for byte, dumped as what the check
// found and the tracks' events merged into one sequence.
#include <cstdint>
#include <vector>

#include "app/FileTypes.h"

class cMidiDocument : public cDataDocument {
public:
    // A short generated tune until a file is loaded.
    cMidiDocument();

    bool Load(const std::string& path) override;
    bool Save(const std::string& path) override;
    void Dump(cJsonWriter& out) override;

private:
    std::vector<uint8_t> m_Bytes;
};
