// Placeholder until the flow editor is built: shows nothing.
#include "ui/flow/FlowPage.h"

namespace ui {

cFlowPage::cFlowPage(QWidget* parent) : QWidget(parent) {}
void cFlowPage::Bind(std::vector<cEdFlow>&, const cFlowListContext&) {}
void cFlowPage::SetInherited(bool) {}
void cFlowPage::Refill() {}

bool EditFlowsWindow(QWidget*, std::vector<cEdFlow>&, const cFlowListContext&) { return false; }

}  // namespace ui
