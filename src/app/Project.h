#pragma once
// The whole project in memory: one instance, g_Project. Each subsystem adds
// its objects here; code beneath the project asks about it through the
// project references (refs/ProjectRefs.h), which it installs.
#include <string>

#include "database/Database.h"
#include "media/EditorPictures.h"
#include "refs/Documents.h"
#include "settings/EditConfig.h"
#include "settings/ProjectOption.h"
#include "settings/System.h"
#include "settings/VarNames.h"
#include "stage/CommonPalette.h"
#include "stage/EditState.h"
#include "stage/Stage.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapEditState.h"

class cProject {
public:
    cProject();

    // Back to the built-in content of a project that has no files.
    void Reset();

    cVarNameList m_VarNames;            // common variables, data\GValInfo.dat
    cEdEditConfig m_EditConfig;         // e_data\EditConfig.dat
    cEdDatabase m_Database;             // the ten database lists (data\database)
    cEdCommonPalette m_CommonPalette;   // data\CommonPalette.cplt4
    cEdStage m_Stage;                   // the current stage
    cEdSystem m_System;                 // data\System.dat
    cEdProjectOption m_ProjectOption;   // data\PrjOption.dat
    cEdWorldMap m_WorldMap;             // data\WorldMap.dat
    cWorldMapEditState m_WorldMapEdit;  // the world map window
    cEdEditState m_EditState;           // the canvas's layer, tool, brush and undo history
    cEditorPictures m_Pictures;         // palettes and picture sheets (bmp\), read by the editor only

    // The documents' modified flags, and whoever listens to their changes.
    cDocuments m_Docs;

    bool m_bStageOpen = false;
    std::string m_StagePath;      // stored form; empty when no stage is open or it was never saved
    bool m_bTestPlaying = false;  // from a test play's launch until the game program ends

    // The current stage as the editing state works on it.
    cEditTarget EditTarget();
};

extern cProject g_Project;
