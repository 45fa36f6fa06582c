#include "app/Project.h"

cProject g_Project;

cProject::cProject() : m_VarNames(DefaultCommonVarNames()) {}

void cProject::Reset() { *this = cProject(); }

const cPaletteLists& CommonPaletteLists() { return g_Project.m_CommonPalette; }
