#pragma once
// The three layers of a stage as a set of bits (a step of the undo history
// names the layers it covers with them) and a walk over such a set. Layers are
// numbered as the palettes are (ePaletteObject): blocks, characters, items.
#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "settings/ProjectOption.h"

enum eLayerBits : int { kLayerBitBlocks = 1, kLayerBitCharas = 2, kLayerBitItems = 4, kAllLayerBits = 7 };

inline constexpr int kLayerCount = 3;

constexpr int LayerBit(int layer) { return 1 << layer; }

template <class T>
constexpr int LayerBit() {
    return LayerBit(ObjectKindOf<T>());
}

// Calls f.template operator()<T>() for the record class of every layer in `layers`, in layer order.
template <class F>
void ForEachLayer(int layers, F&& f) {
    if (layers & kLayerBitBlocks) f.template operator()<cEdBlock>();
    if (layers & kLayerBitCharas) f.template operator()<cEdChara>();
    if (layers & kLayerBitItems) f.template operator()<cEdItem>();
}
