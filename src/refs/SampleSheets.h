#pragma once
// The picture sheets a graphic is drawn from: objects name one by number, and
// command previews, stage pictures and animations all draw from them.
#include <cstdint>

enum eSampleSheet : uint8_t { kSheetBlock, kSheetChara, kSheetItem, kSheetShot, kSheetCharaBmp, kSampleSheetCount };
