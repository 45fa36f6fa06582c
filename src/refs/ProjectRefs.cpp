#include "refs/ProjectRefs.h"

#include <stdexcept>

namespace {
const cProjectRefs* g_pProjectRefs = nullptr;
}  // namespace

const cProjectRefs& ProjectRefs() {
    if (!g_pProjectRefs) throw std::logic_error("no project references installed");
    return *g_pProjectRefs;
}

cInstalledProjectRefs::cInstalledProjectRefs(const cProjectRefs& refs) : m_pPrevious(g_pProjectRefs) {
    g_pProjectRefs = &refs;
}

cInstalledProjectRefs::~cInstalledProjectRefs() { g_pProjectRefs = m_pPrevious; }
