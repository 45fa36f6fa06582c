// The placed events of the world map and their world numbers.
#include <algorithm>
#include <bitset>

#include "worldmap/WorldMap.h"

namespace {

bool IsAt(const cEdWorldEvent& e, int x, int y) { return e.m_X == x && e.m_Y == y; }

}  // namespace

cEdWorldEvent* cEdWorldMap::EventAt(int x, int y) {
    // If several events share a cell, the first in list order is returned.
    auto it = std::find_if(m_Events.begin(), m_Events.end(), [&](const cEdWorldEvent& e) { return IsAt(e, x, y); });
    return it == m_Events.end() ? nullptr : &*it;
}

void cEdWorldMap::PlaceEvent(const cEdWorldEvent& event, int x, int y) {
    cEdWorldEvent placed = event;  // `event` may be one of the events removed below
    placed.m_X = x;
    placed.m_Y = y;
    RemoveEventsAt(x, y);
    m_Events.push_back(std::move(placed));
}

void cEdWorldMap::RemoveEventsAt(int x, int y) {
    std::erase_if(m_Events, [&](const cEdWorldEvent& e) { return IsAt(e, x, y); });
}

void cEdWorldMap::RemoveEvent(const cEdWorldEvent* event) {
    // Compares addresses, not contents, so the pointer must lead into m_Events; null or a pointer
    // to a copy removes nothing.
    std::erase_if(m_Events, [&](const cEdWorldEvent& e) { return &e == event; });
}

int cEdWorldMap::NextFreeWorldNumber(const cEdWorldEvent* excluded) const {
    // The extra bit lets number n use bit n directly; bit 0 stays unused.
    std::bitset<kMaxWorldNumber + 1> used;
    for (const cEdWorldEvent& e : m_Events) {
        if (&e == excluded) continue;
        for (const cEdEventPage& page : e.m_Pages) {
            // The range check is needed because 0 means no number and bitset::set throws for a
            // position beyond its size.
            if (page.m_Type == kEventWorld && page.m_WorldNumber >= 1 && page.m_WorldNumber <= kMaxWorldNumber) {
                used.set(static_cast<std::size_t>(page.m_WorldNumber));
            }
        }
    }
    // With 1, 2 and 4 in use, this returns 3.
    for (int n = 1; n <= kMaxWorldNumber; ++n) {
        if (!used.test(static_cast<std::size_t>(n))) return n;
    }
    return 0;
}

void cEdWorldMap::AssignWorldNumbers(cEdWorldEvent& event, const cEdWorldEvent* replaced) const {
    // Looked up once, so the world pages of one event share a number while road and wall pages
    // keep theirs. When all numbers are taken, the pages get 0.
    int number = NextFreeWorldNumber(replaced);
    for (cEdEventPage& page : event.m_Pages) {
        if (page.m_Type == kEventWorld) page.m_WorldNumber = number;
    }
}
