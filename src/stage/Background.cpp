/*
 * Registers the fields of a background layer to match the layout of the given file version.
 */
#include "stage/Background.h"

void cEdBackground::RegisterFields(int version) {
    ClearFields();
    if (version >= 62) AddDwords(&shownFromStart, 1, "shownFromStart");
    AddDwords(&useColour, 1, "useColour");
    AddDwords(&colourNumber, 1, "colourNumber");
    AddDwords(&inFrontOfCharas, 1, "inFrontOfCharas");
    if (version >= 61) {
        AddDoubles(&scrollSpeedX, 1, "scrollSpeedX");
        AddDoubles(&scrollSpeedY, 1, "scrollSpeedY");
        AddDwords(&autoScrollX, 1, "autoScrollX");
        AddDwords(&autoScrollY, 1, "autoScrollY");
    } else {
        // Before version 61 two plain words stand here; they are registered to keep the later
        // fields in step, and their values go unused.
        AddDwords(&m_Discarded);
        AddDwords(&m_Discarded);
    }
    AddString(&image, "image");
    if (version >= 62) {
        AddDoubles(extra, 2, "extra");
    } else if (version == 61) {
        // Version 61 has two words where later versions have the two doubles of extra.
        AddDwords(&m_Discarded);
        AddDwords(&m_Discarded);
    }
}
