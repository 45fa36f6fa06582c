#pragma once
// What cEdStage::ReadThrough hands out while it reads a stage file.
#include <cstddef>

class cEdStage;
class cEdBlock;
class cEdChara;
class cEdItem;

class cStageVisitor {
public:
    virtual ~cStageVisitor() = default;
    // The stage up to its palette, migrated and normalised, with no cells.
    virtual void Head(cEdStage& stage) = 0;
    // Each layer's placed cells in file order, resolved and validated; a
    // layer begins with `key` (the layer's dump key).
    virtual void Layer(const char* key) = 0;
    virtual void Cell(std::size_t index, cEdBlock& cell) = 0;
    virtual void Cell(std::size_t index, cEdChara& cell) = 0;
    virtual void Cell(std::size_t index, cEdItem& cell) = 0;
    // The whole file is read (backgrounds and variable names are in).
    virtual void Tail(cEdStage& stage) = 0;
};
