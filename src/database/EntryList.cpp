/*
 * Translates a database list's description into the generic list shape; only the first shown index
 * and the maximum count differ between lists.
 */
#include "database/EntryList.h"

ctl::cListShape DbListShape(const cDbListInfo& info) {
    ctl::cListShape shape;
    shape.first = info.firstShown;
    shape.minCount = kDbCountMin;
    shape.maxCount = info.maxCount;
    shape.bMultiSelect = true;
    shape.bExtraLine = true;
    shape.bNumbered = true;
    return shape;
}
