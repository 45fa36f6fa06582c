/*
 * Tracks which documents are modified and tells listeners about changes. Changed, Replaced and
 * Saved first set the flag, then pass the notice on through Tell, so a listener that asks Modified
 * sees the new state. Listeners may be added or removed while a notice is under way.
 */
#include "refs/Documents.h"

#include <algorithm>

void cCellArea::Add(int x, int y) {
    if (all) return;
    // The first cell becomes both corners, since the empty area's right of -1 is no real bound.
    // Adding (3, 5) and then (1, 7) gives left 1, top 5, right 3, bottom 7.
    if (Empty()) {
        *this = {x, y, x, y};
        return;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
}

void cDocuments::Changed(const cDocNotice& notice) {
    m_Modified[FlagOf(notice.document)] = true;
    Tell(notice);
}

void cDocuments::Replaced(eDocument document, bool modified) {
    m_Modified[FlagOf(document)] = modified;
    Tell({document, eDocChange::kReplaced});
}

void cDocuments::Saved(eDocument document) {
    m_Modified[FlagOf(document)] = false;
    Tell({document, eDocChange::kSaved});
}

int cDocuments::Listen(cListener listener, eRank rank) {
    // A rule goes after the other rules, before every view.
    auto at = rank == eRank::kRule ? std::find_if(m_Listeners.begin(), m_Listeners.end(),
                                                  [](const cEntry& e) { return e.rank == eRank::kView; })
                                   : m_Listeners.end();
    m_Listeners.insert(at, cEntry{m_NextId, rank, std::move(listener)});
    return m_NextId++;
}

void cDocuments::Unlisten(int id) {
    for (cEntry& entry : m_Listeners) {
        // Only blanked here: erasing at once would shift the entries a running Tell still has to
        // reach.
        if (entry.id == id) entry.listener = nullptr;
    }
    if (m_Telling == 0) std::erase_if(m_Listeners, [](const cEntry& e) { return !e.listener; });
}

void cDocuments::Tell(const cDocNotice& notice) {
    if (m_Listeners.empty()) return;
    ++m_Telling;
    // By index, with a copy of each listener: one may come or go while another is told.
    for (std::size_t i = 0; i < m_Listeners.size(); ++i) {
        if (cListener listener = m_Listeners[i].listener) listener(notice);
    }
    // A listener may cause another notice, so only the outermost Tell erases the blanked entries.
    if (--m_Telling == 0) std::erase_if(m_Listeners, [](const cEntry& e) { return !e.listener; });
}
