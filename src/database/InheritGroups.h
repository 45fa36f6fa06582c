#pragma once
// The inheritance groups of blocks, characters and items. For each class one
// table in the order of m_bbInherit: the group's name (the check boxes of the
// inheritance defaults) and the fields it copies from the source entry.
// Position, inheritance data and registration lists belong to no group.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "database/PlacedObject.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// One situation of the inheritance defaults ("ステージ", "コモン→配置",
// "ステージ→配置"): the source kind and the flags a record is given.
struct cInheritDefault {
    int source = kInheritNone;
    std::span<const uint8_t> flags;
};

template <class T>
struct cInheritGroup {
    const char* nameUtf8;
    void (*copy)(T& to, const T& from);
};

template <class T>
std::span<const cInheritGroup<T>> InheritGroups();
template <>
std::span<const cInheritGroup<cEdBlock>> InheritGroups<cEdBlock>();
template <>
std::span<const cInheritGroup<cEdChara>> InheritGroups<cEdChara>();
template <>
std::span<const cInheritGroup<cEdItem>> InheritGroups<cEdItem>();

// The group's name in Shift-JIS; empty for a group the class does not have.
template <class T>
std::string InheritGroupName(std::size_t group);
