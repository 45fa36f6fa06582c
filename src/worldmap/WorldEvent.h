#pragma once
// Events placed on the world map (and the templates of the event palette):
// a cell, a name and pages whose appearance conditions pick the active one.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"

enum eEventType : int32_t { kEventWorld = 0, kEventRoad = 1, kEventWall = 2 };

inline constexpr int kMaxWorldNumber = 999;

class cEdEventPage : public cRecordOf<cEdEventPage> {
public:
    int32_t m_Type = kEventWorld;
    int32_t m_Graphic = 0;      // row in "bmp\WorldEvent.bmp"
    int32_t m_WorldNumber = 0;  // 0: no number (cleared from the start)
    int32_t m_PassWithoutClear = 0;
    int32_t m_PlayAfterClear = 0;
    int32_t m_GameClear = 0;     // 0 no, 1 second round, 2 back to the title
    int32_t m_NeedWorld = 0;     // world to clear first; 0 always appears
    int32_t m_CondVariable = 0;  // common variable; 0 no variable condition
    int32_t m_CondValue = 0;
    int32_t m_CondCompare = 0;  // =, !=, >=, <=, >, <
    int32_t m_NeedScore = 0;    // total score to reach
    std::string m_WorldName;
    std::string m_StartStage;  // stage path relative to the project folder

    void RegisterFields(int version) override;
};

class cEdWorldEvent : public cRecordOf<cEdWorldEvent> {
public:
    cEdWorldEvent() : m_Pages(1) {}

    int32_t m_X = 0;
    int32_t m_Y = 0;
    std::string m_Name;
    std::vector<cEdEventPage> m_Pages;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};
