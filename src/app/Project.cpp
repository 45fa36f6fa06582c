#include "app/Project.h"

#include "app/ProjectRefsOfProject.h"
#include "stage/PaletteDefaults.h"

// Installed before g_Project is built, for everything its construction asks.
static const cInstalledProjectRefs s_InstalledRefs(ProjectRefsOfProject());

cProject g_Project;

cProject::cProject() : m_VarNames(DefaultCommonVarNames()) {
    // The built-in common palette is a normalised one, from this project's templates.
    AddDefaultEntries(m_CommonPalette, m_ProjectOption);
}

void cProject::Reset() { *this = cProject(); }
