#pragma once
// The formations and the shot movement types: each names up to three
// parameters (m_FormParam, m_MoveParam of cEdShot) with label, range and the
// default that a change of the selection puts in.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/TextTable.h"

class cEdShot;

namespace cmd {

struct cShotParamSlot {
    std::string label;  // Shift-JIS; empty when the row does not use the parameter
    int16_t min = 0;
    int16_t max = 0;
    int16_t def = 0;

    bool Used() const { return !label.empty(); }
};

struct cShotParamRow {
    std::array<cShotParamSlot, 3> paramSlots;
};

const text::cTextTable& FormationNames();
const text::cTextTable& ShotMoveTypeNames();

// The row of a selection; a value outside the table (a damaged file) gives a
// row that uses no parameter.
const cShotParamRow& FormationRow(int formation);
const cShotParamRow& ShotMoveTypeRow(int moveType);

// A change to another formation (movement type) gives the three parameters
// the new row's defaults (0 where unused); choosing the current one again
// keeps what they hold, so reopening a dialog never resets them.
void SelectFormation(cEdShot& shot, int formation);
void SelectShotMoveType(cEdShot& shot, int moveType);

}  // namespace cmd
