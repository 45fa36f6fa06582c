#include "app/Project.h"

#include "app/ProjectHistory.h"
#include "app/ProjectRefsOfProject.h"
#include "platform/Installed.h"
#include "stage/PaletteDefaults.h"

// Installed before g_Project is built, for everything its construction asks.
static const platform::cInstalled<const cProjectRefs> s_InstalledRefs(ProjectRefsOfProject());

cProject g_Project;

// The stage file and size commands rebuild and empty the editing state's history.
static const platform::cInstalled<cStageHistoryHook> s_InstalledHistory(ProjectHistory());

cProject::cProject() : m_VarNames(DefaultCommonVarNames()), m_WorldMapEdit(m_WorldMap, m_EditConfig, m_Docs) {
    // The built-in common palette is a normalised one, from this project's templates.
    AddDefaultEntries(m_CommonPalette, m_ProjectOption);
}

void cProject::Reset() { *this = cProject(); }

cEditTarget cProject::EditTarget() {
    return cEditTarget{m_Stage, m_CommonPalette, m_Docs, m_bStageOpen, m_bTestPlaying};
}
