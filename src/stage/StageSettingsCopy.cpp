/*
 * Copies stage settings by base-class assignment, so members outside that base need lines of their
 * own.
 */
#include "stage/StageSettingsCopy.h"

#include "stage/Stage.h"

void CopyStageSettings(const cEdStage& from, cEdStage& to) {
    static_cast<cStageSettings&>(to) = from;
    to.m_Name = from.m_Name;
    to.m_Backgrounds = from.m_Backgrounds;
    to.m_Ranking = from.m_Ranking;
    to.m_AutoVanish = from.m_AutoVanish;
}
