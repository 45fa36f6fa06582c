#pragma once
// Which of the three object kinds a record class is, and which of three
// members held per kind (blocks, characters, items) belongs to it.
#include <tuple>
#include <type_traits>
#include <utility>

#include "refs/PaletteKinds.h"

class cEdBlock;
class cEdChara;
class cEdItem;

template <class T>
constexpr ePaletteObject ObjectKindOf() {
    if constexpr (std::is_same_v<T, cEdBlock>)
        return kPaletteBlocks;
    else if constexpr (std::is_same_v<T, cEdChara>)
        return kPaletteCharas;
    else {
        static_assert(std::is_same_v<T, cEdItem>, "objects are blocks, characters and items");
        return kPaletteItems;
    }
}

template <class T, class Blocks, class Charas, class Items>
auto& PerKind(Blocks& blocks, Charas& charas, Items& items) {
    return std::get<ObjectKindOf<T>()>(std::tie(blocks, charas, items));
}

// Calls f with std::type_identity of the record class of `kind`.
template <class F>
decltype(auto) WithObjectKind(ePaletteObject kind, F&& f) {
    switch (kind) {
        case kPaletteCharas:
            return f(std::type_identity<cEdChara>{});
        case kPaletteItems:
            return f(std::type_identity<cEdItem>{});
        default:
            return f(std::type_identity<cEdBlock>{});
    }
}
