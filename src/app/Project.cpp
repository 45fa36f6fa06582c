#include "app/Project.h"

#include "stage/PaletteDefaults.h"

cProject g_Project;

cProject::cProject() : m_VarNames(DefaultCommonVarNames()) {
    // The built-in common palette is a normalised one, from this project's templates.
    AddDefaultEntries(m_CommonPalette, m_ProjectOption);
}

void cProject::Reset() { *this = cProject(); }

cEditTarget cProject::EditTarget() {
    return cEditTarget{m_Stage, m_CommonPalette, m_bStageModified, m_bStageOpen, m_bTestPlaying};
}

const cPaletteLists& CommonPaletteLists() { return g_Project.m_CommonPalette; }
