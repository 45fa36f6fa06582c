// Placeholder until the condition list is built: shows nothing.
#include "ui/flow/CondList.h"

namespace ui {

cCondList::cCondList(QWidget* parent) : QWidget(parent) {}
void cCondList::Bind(std::vector<cEdCond>&, eCondOwner) {}
void cCondList::Refill() {}
cRecordList* cCondList::List() const { return nullptr; }

}  // namespace ui
