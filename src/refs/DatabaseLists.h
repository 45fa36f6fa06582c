#pragma once
// The ten database lists in their fixed order (loading, saving, the dialog's
// tabs): file, tab caption, numbering and count limits of each.
#include <cstddef>
#include <cstdint>
#include <string>

class cEdAnimeSet;
class cEdAnime;
class cEdCharaBmp;
class cEdSwordType;
class cEdEffect;
class cEdCharaEffect;
class cEdScrEffect;
class cEdPicture;
class cEdSound;
class cEdBgm;

enum class eDbList {
    kAnimeSet,
    kAnime,
    kCharaBmp,
    kSwordType,
    kEffect,
    kCharaEffect,
    kScrEffect,
    kPicture,
    kSound,
    kBgm
};
inline constexpr int kDbListCount = 10;

struct cDbListInfo {
    const char* file;         // below data\database\ (and its default\ copy)
    const char* captionUtf8;  // the dialog tab, as written in the sources
    int firstShown;           // 1 when index 0 is the reserved "none" entry
    int maxCount;             // entries the dialog may show

    // Fewest records the vector holds: the reserved entry plus one. A project
    // without the file starts with this many default records.
    std::size_t MinimumSize() const { return static_cast<std::size_t>(firstShown) + 1; }
};

const cDbListInfo& ListInfo(eDbList list);

// The most records a list's file may hold (its reserved entry and a full list
// pasted into one just short of its maximum); more is damage.
uint32_t StoredCountLimit(eDbList list);

// The frame lists of animations and effects and the positions of a sword
// type: at most 99 rows each in their dialogs.
uint32_t FrameListLimit();

// The tab caption, Shift-JIS.
std::string ListCaption(eDbList list);

// "data\database\<file>", the list's project file.
std::string DatabasePath(eDbList list);

// The list that holds records of type T.
template <class T>
inline constexpr int kListOf = -1;
template <>
inline constexpr int kListOf<cEdAnimeSet> = static_cast<int>(eDbList::kAnimeSet);
template <>
inline constexpr int kListOf<cEdAnime> = static_cast<int>(eDbList::kAnime);
template <>
inline constexpr int kListOf<cEdCharaBmp> = static_cast<int>(eDbList::kCharaBmp);
template <>
inline constexpr int kListOf<cEdSwordType> = static_cast<int>(eDbList::kSwordType);
template <>
inline constexpr int kListOf<cEdEffect> = static_cast<int>(eDbList::kEffect);
template <>
inline constexpr int kListOf<cEdCharaEffect> = static_cast<int>(eDbList::kCharaEffect);
template <>
inline constexpr int kListOf<cEdScrEffect> = static_cast<int>(eDbList::kScrEffect);
template <>
inline constexpr int kListOf<cEdPicture> = static_cast<int>(eDbList::kPicture);
template <>
inline constexpr int kListOf<cEdSound> = static_cast<int>(eDbList::kSound);
template <>
inline constexpr int kListOf<cEdBgm> = static_cast<int>(eDbList::kBgm);

template <class T>
constexpr eDbList ListOf() {
    static_assert(kListOf<T> >= 0, "not a database record");
    return static_cast<eDbList>(kListOf<T>);
}

template <class T>
const cDbListInfo& ListInfoOf() {
    return ListInfo(ListOf<T>());
}
