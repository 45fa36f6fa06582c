/*
 * Gives access to the installed project interface, throwing std::logic_error when there is none.
 */
#include "refs/ProjectRefs.h"

#include <stdexcept>

#include "platform/Installed.h"

const cProjectRefs& ProjectRefs() {
    const cProjectRefs* installed = platform::cInstalled<const cProjectRefs>::Current();
    if (!installed) throw std::logic_error("no project references installed");
    return *installed;
}
