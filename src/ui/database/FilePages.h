#pragma once
// What the other database pages have beyond their rows: the special bitmap
// and its mirrored twin, the sword positions and effect frames with their
// dialogs, the effect's animated preview, the colour of a colour change, and
// "再生" of the sound and music pages.
#include "ui/database/DbPage.h"

namespace ui {

void AddCharaBmpExtras(cDbPage<cEdCharaBmp>& page);
void AddSwordTypeExtras(cDbPage<cEdSwordType>& page);
void AddEffectExtras(cDbPage<cEdEffect>& page);
void AddCharaEffectExtras(cDbPage<cEdCharaEffect>& page);
void AddSoundExtras(cDbPage<cEdSound>& page);
void AddBgmExtras(cDbPage<cEdBgm>& page);

}  // namespace ui
