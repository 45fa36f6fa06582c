#pragma once
// The project's world map (data\WorldMap.dat): a grid of map chips, the events
// placed on it and the event templates of the event palette.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"
#include "stage/GridGeometry.h"
#include "worldmap/MapChip.h"
#include "worldmap/WorldEvent.h"

class cEdWorldMap : public cRecordOf<cEdWorldMap> {
public:
    // A new map: 20 x 15 cells of chip 0, ten chip types, no events, one template.
    cEdWorldMap();

    int32_t m_Width = 20;
    int32_t m_Height = 15;
    int32_t m_Pitch = grid::Pitch(20);
    int32_t m_PitchShift = grid::PitchShift(20);
    int32_t m_StartX = 9;
    int32_t m_StartY = 7;
    int32_t m_BackColour = 16;  // colour number of the editor's 256-colour palette
    int32_t m_UseBackImage = 0;
    std::string m_Title;
    std::string m_BackImage;  // bitmap path relative to the project folder

    std::vector<cEdMapChip> m_Chips;
    std::vector<int32_t> m_Cells;  // chip-type index per cell, laid out by Geometry()
    std::vector<cEdWorldEvent> m_Events;
    std::vector<cEdWorldEvent> m_Templates;

    void RegisterFields(int version) override;
    // A file whose grid does not match its size is damaged. Normalised after
    // loading and before saving.
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    grid::cGeometry Geometry() const { return {m_Width, m_Height, m_Pitch, m_PitchShift}; }

    // Rebuilds the cells for the new size, keeping the overlapping top-left
    // part; new cells hold chip 0. A size below 1 is refused (false).
    bool SetSize(int width, int height);

    // Clamps the start cell into the map and drops events outside it.
    void Normalise();

    // Placed events. Pointers stay valid until the event list changes.
    cEdWorldEvent* EventAt(int x, int y);
    // Replaces every event at the cell by a copy of `event` placed there.
    void PlaceEvent(const cEdWorldEvent& event, int x, int y);
    void RemoveEventsAt(int x, int y);
    void RemoveEvent(const cEdWorldEvent* event);

    // The smallest world number 1..999 that no world page of a placed event
    // other than `excluded` uses; 0 when all are taken.
    int NextFreeWorldNumber(const cEdWorldEvent* excluded) const;
    // Gives every world page of `event` that number.
    void AssignWorldNumbers(cEdWorldEvent& event, const cEdWorldEvent* replaced) const;
};
