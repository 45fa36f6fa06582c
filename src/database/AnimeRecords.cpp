/*
 * Loads, saves and dumps anime records, where an anime holds a list of frames and a set holds a
 * list of named states. Each record registers its plain fields for the given file version; the
 * anime and the set then handle their child list right after those fields, so Load and Save must
 * keep the same order. Loading a set also brings its state list to the four states that the rest
 * of the program expects.
 */
#include "database/AnimeRecords.h"

#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "text/TextTable.h"

void cEdAnimeFrame::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Cell, 1, "cell");
    AddDwords(&m_Time, 1, "time");
    AddDwords(&m_RunCommand, 1, "runCommand");
}

cEdAnime::cEdAnime() : m_Frames(1) {}

void cEdAnime::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    // Below version 55 the name is the only registered field.
    if (version >= 55) {
        AddWords(&m_SampleNumber, 1, "sampleNumber");
        AddBytes(&m_SampleSheet, 1, "sampleSheet");
        AddWords(&m_SampleStart, 1, "sampleStart");
    }
}

void cEdAnime::Load(cReader& in) {
    cRecord::Load(in);
    LoadVector(m_Frames, in, FrameListLimit());
}

void cEdAnime::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_Frames, out);
}

void cEdAnime::DumpChildren(cJsonWriter& out) {
    out.Key("frames");
    DumpVector(m_Frames, out);
}

const std::string& AnimeStateName(int state) {
    // Static because a reference into the table is returned.
    static const text::cTextTable names = {"立ち", "立ち移動", "飛行", "飛行移動"};
    return names[state];
}

const text::cTextTable& SampleSheetNames() {
    static const text::cTextTable names = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"};
    return names;
}

const std::string& SampleSheetName(int sheet) { return SampleSheetNames()[sheet]; }

cEdAnimeSet::cEdAnimeSet() : m_States(kAnimeStateCount) {
    for (int state = 0; state < kAnimeStateCount; ++state) m_States[state].m_Name = AnimeStateName(state);
}

void cEdAnimeSet::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    AddDwords(&m_InvincibleShift, 1, "invincibleShift");
    AddDwords(&m_GuardShift, 1, "guardShift");
    if (version >= 119) AddDwords(&m_FlyingShift, 1, "flyingShift");
}

namespace {
// The flying states came in 119 and got their names in 128; until then the
// state list is brought to its four states whatever it held.
constexpr int kStateNamesSince = 128;
}  // namespace

void cEdAnimeSet::Load(cReader& in) {
    cRecord::Load(in);
    LoadVector(m_States, in, FixedTableLimit(kAnimeStateCount, LoadVersion(), kStateNamesSince));
    // After a failed read the list is left as it is, and no states are filled in.
    if (!in.Ok()) return;

    // Taken before any resize, so that the loop below names only the added states: with 3 stored,
    // only the fourth gets its default name.
    const std::size_t stored = m_States.size();
    if (LoadVersion() < kStateNamesSince) {
        // The two flying states came in 119 and got their names in 128.
        m_States.resize(kAnimeStateCount);
        // These two names are overwritten whatever the file held, while the other states keep
        // their loaded names; a list longer than four has already been cut by the resize.
        m_States[kStateFly].m_Name = AnimeStateName(kStateFly);
        m_States[kStateFlyMove].m_Name = AnimeStateName(kStateFlyMove);
    } else if (stored < kAnimeStateCount) {
        // A damaged current file: every page and the game expect four states.
        m_States.resize(kAnimeStateCount);
        for (std::size_t state = stored; state < m_States.size(); ++state) {
            m_States[state].m_Name = AnimeStateName(static_cast<int>(state));
        }
    }
}

void cEdAnimeSet::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_States, out);
}

void cEdAnimeSet::DumpChildren(cJsonWriter& out) {
    out.Key("states");
    DumpVector(m_States, out);
}
