#pragma once
// The flow editor "行動": the flow list, the fields of the selected flow, its
// conditions, key conditions and commands. It edits the vector it is bound
// to in place; the owner holds that vector as its working copy and decides
// when it goes back into the record (page "4" of the character dialog, or
// the window "フローデータ" of an item's "フローの変更").
#include <QWidget>
#include <vector>

#include "flow/FlowEdit.h"
#include "flow/FlowRecords.h"

namespace ui {

class cFlowPage : public QWidget {
    Q_OBJECT
public:
    explicit cFlowPage(QWidget* parent = nullptr);

    // Opens `flows` as the core's OpenFlowList does (one default flow when
    // empty) and selects the first flow. `flows` must outlive the page or
    // the next Bind.
    void Bind(std::vector<cEdFlow>& flows, const cFlowListContext& context);
    // Inherited flows: every control of the page is disabled.
    void SetInherited(bool bInherited);
    // After the owner changed the vector.
    void Refill();

signals:
    // The flows changed.
    void changed();
};

// The window "フローデータ" with its own OK and キャンセル, over the flows of
// an item's "フローの変更" command; true when OK wrote the flows back.
bool EditFlowsWindow(QWidget* parent, std::vector<cEdFlow>& flows, const cFlowListContext& context);

}  // namespace ui
