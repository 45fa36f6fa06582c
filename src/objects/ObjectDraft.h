#pragma once
// The working copy of a block, character or item data dialog: the record
// with what the dialog needs to know of where it came from (a placed object,
// a stage or common palette entry, the project's default record), and the
// rules that follow from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"

enum class eObjectContext : uint8_t { kPlaced, kStageEntry, kCommonEntry, kDefault };

template <class T>
struct cObjectDraft : T {
    cObjectDraft() = default;
    cObjectDraft(const T& record, eObjectContext context, std::size_t entry)
        : T(record), m_Context(context), m_Entry(entry) {}
    const T& Record() const { return *this; }

    eObjectContext m_Context = eObjectContext::kPlaced;
    std::size_t m_Entry = 0;  // a palette entry's number
};

// The words of "継承パレット": a placed object may take groups from either
// palette, a stage entry only from the common palette, a common entry and a
// default record from none.
std::vector<std::string> SourceWords(eObjectContext context);
bool MayInherit(eObjectContext context);
// A source kind the context offers; "継承しない" always.
bool SourceOffered(eObjectContext context, uint8_t source);

// Palette entries show their number and step to their neighbours.
bool ShowsEntryNumber(eObjectContext context);
std::string EntryNumberText(std::size_t entry);  // "No.%d", Shift-JIS

// Whether group `group` is taken from a source: flagged, in a context that
// inherits, with a source chosen. Its controls then show the source's values
// and cannot be changed; without a source a flag copies nothing.
template <class T>
bool InheritsGroup(const cObjectDraft<T>& draft, std::size_t group) {
    return draft.inheritSource != kInheritNone && SourceOffered(draft.m_Context, draft.inheritSource) &&
           draft.paletteIndex != 0 && group < draft.m_bbInherit.size() && draft.m_bbInherit[group] != 0;
}

// The entries of the palette "継承データ" chooses from, from entry 1; none
// without a source.
template <class T>
std::vector<std::string> SourceEntryLines(const cObjectDraft<T>& draft);

// The flagged groups take the source's values, as OK will give them; a
// source its list does not hold copies nothing and stays chosen until OK.
template <class T>
void ShowInherited(cObjectDraft<T>& draft);

// The appearance conditions' group, and the behaviour's (characters) or the
// effects' (items): lists the dialogs show beside the rows.
template <class T>
constexpr std::size_t kCondGroup = 1;
template <>
inline constexpr std::size_t kCondGroup<cEdChara> = 4;
inline constexpr std::size_t kFlowGroup = 36;
inline constexpr std::size_t kEffectGroup = 12;
