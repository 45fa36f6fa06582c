#pragma once
// What an object dialog asks of its record's kind and of where the record
// comes from.
#include "flow/FlowEdit.h"
#include "objects/ObjectDraft.h"
#include "refs/PaletteKinds.h"

// The owner whose rules an object's appearance conditions follow.
eCondOwner CondOwnerOf(ePaletteObject kind);

// The palette a palette entry's "←" and "→" step through: a stage entry's
// the stage palette, every other context's the common palette.
ePaletteKind EntryPalette(eObjectContext context);
