#pragma once
// The notices the project's documents give while a recorder lives, each
// written as a short line: "stage cells bi (2,1)-(4,3)", "stagePalette list
// items", "common saved".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Project.h"

inline std::string Describe(const cDocNotice& notice) {
    static const char* const kDocuments[] = {"stage",  "common",        "stagePalette", "database",
                                             "system", "projectOption", "varNames",     "worldMap"};
    static const char* const kChanges[] = {"cells", "list", "content", "replaced", "saved"};
    static const char* const kLists[] = {"blocks", "charas", "items"};
    std::string line = std::string(kDocuments[notice.document]) + " " + kChanges[static_cast<int>(notice.change)];
    if (notice.change == eDocChange::kCells) {
        line += " ";
        for (int layer = 0; layer < 3; ++layer) {
            if (notice.layers & (1 << layer)) line += "bci"[layer];
        }
        const cCellArea& a = notice.cells;
        line += a.all ? std::string(" all")
                      : " (" + std::to_string(a.left) + "," + std::to_string(a.top) + ")-(" + std::to_string(a.right) +
                            "," + std::to_string(a.bottom) + ")";
    }
    if (notice.change == eDocChange::kList) line += std::string(" ") + kLists[notice.list];
    return line;
}

class cHeardNotices {
public:
    explicit cHeardNotices(std::function<bool(const cDocNotice&)> filter = {},
                           cDocuments::eRank rank = cDocuments::eRank::kView)
        : m_Filter(std::move(filter)),
          m_Subscription(
              g_Project.m_Docs,
              [this](const cDocNotice& notice) {
                  if (!m_Filter || m_Filter(notice)) m_Lines.push_back(Describe(notice));
              },
              rank) {}

    // What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }
    // Named as QSignalSpy names them, so that a recorder stands in for a spy.
    int count() const { return static_cast<int>(m_Lines.size()); }
    bool isEmpty() const { return m_Lines.empty(); }

private:
    std::function<bool(const cDocNotice&)> m_Filter;
    std::vector<std::string> m_Lines;
    cDocSubscription m_Subscription;  // last: it goes first
};
