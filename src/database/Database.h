#pragma once
// cEdDatabase: the ten database lists that stages, characters and commands
// refer to by index, each kept in its own file below data\database\.
#include <string>
#include <type_traits>
#include <vector>

#include "database/AnimeRecords.h"
#include "database/CharaBmp.h"
#include "database/EffectRecords.h"
#include "database/EntryList.h"
#include "database/MediaRecords.h"
#include "database/SwordType.h"
#include "persist/ProjectFiles.h"
#include "refs/DatabaseLists.h"

class cEdDatabase {
public:
    // The built-in content of a project without database files.
    cEdDatabase();

    std::vector<cEdAnimeSet> m_AnimeSets;
    std::vector<cEdAnime> m_Animes;
    std::vector<cEdCharaBmp> m_CharaBmps;
    std::vector<cEdSwordType> m_SwordTypes;
    std::vector<cEdEffect> m_Effects;
    std::vector<cEdCharaEffect> m_CharaEffects;
    std::vector<cEdScrEffect> m_ScrEffects;
    std::vector<cEdPicture> m_Pictures;
    std::vector<cEdSound> m_Sounds;
    std::vector<cEdBgm> m_Bgms;

    // Each list from its data file, else its default copy, else the built-in
    // content (a data file that could not be read is written back), then the
    // post-load rules.
    void Load(const cLoadOptions& options);

    // Writes all ten files in order; the project paths of those that could not
    // be written (each keeps its last good copy), none when all were.
    std::vector<std::string> Save();

    // Calls fn(list) for each of the ten vectors, in table order.
    template <class Fn>
    void ForEachList(Fn&& fn) {
        fn(m_AnimeSets);
        fn(m_Animes);
        fn(m_CharaBmps);
        fn(m_SwordTypes);
        fn(m_Effects);
        fn(m_CharaEffects);
        fn(m_ScrEffects);
        fn(m_Pictures);
        fn(m_Sounds);
        fn(m_Bgms);
    }
};

// The built-in content of one list.
template <class T>
std::vector<T> BuiltInList() {
    return std::vector<T>(ListInfoOf<T>().MinimumSize());
}
template <>
std::vector<cEdAnime> BuiltInList<cEdAnime>();

// What every load of a list file is followed by, in the editor and in the
// command-line tool: the list is brought up to its minimum, and the reserved
// entry 0 of the character and screen effects is "no effect".
template <class T>
void PostLoadList(std::vector<T>& v) {
    EnsureMinimum(v);
    if constexpr (std::is_same_v<T, cEdCharaEffect> || std::is_same_v<T, cEdScrEffect>) v[0].m_Kind = kEffectKindNone;
}
