// Placeholder until the command list is built: shows nothing.
#include "ui/command/CommandList.h"

namespace ui {

cCommandList::cCommandList(QWidget* parent) : QWidget(parent) {}
void cCommandList::Bind(std::vector<cEdCommand>&, const cCommandListContext&) {}
void cCommandList::Refill() {}
cRecordList* cCommandList::List() const { return nullptr; }

}  // namespace ui
