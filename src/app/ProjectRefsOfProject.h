#pragma once
// The project's answers to what code beneath it asks about it (g_Project).
#include "refs/ProjectRefs.h"

const cProjectRefs& ProjectRefsOfProject();
