/*
 * Hands a chip type's numbers and texts to the record base as named fields.
 */
#include "worldmap/MapChip.h"

void cEdMapChip::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Reserved, 1, "reserved");
    AddDwords(&m_Blocked, 1, "blocked");
    AddDwords(&m_Graphic, 1, "graphic");
    AddString(&m_Note, "note");
    AddString(&m_Name, "name");
}
