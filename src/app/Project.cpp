#include "app/Project.h"

#include "stage/PaletteDefaults.h"

cProject g_Project;

cProject::cProject() : m_VarNames(DefaultCommonVarNames()) {
    // The built-in common palette is a normalised one, from this project's templates.
    AddDefaultEntries(m_CommonPalette, m_ProjectOption);
}

void cProject::Reset() { *this = cProject(); }

const cPaletteLists& CommonPaletteLists() { return g_Project.m_CommonPalette; }
