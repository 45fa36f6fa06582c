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
#include "ui/flow/CommandList.h"
#include "ui/flow/CondList.h"
#include "ui/flow/KeyCondList.h"

class QGroupBox;
class QLabel;

namespace ui {

class cRecordList;
class cRowListFrame;
class cRowsPageBase;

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

    // The parts of the page, for the owner's tests.
    cRowListFrame* Flows() const { return m_Flows; }
    cRowsPageBase* HeadFields() const { return m_Head; }
    cRowsPageBase* CondFields() const { return m_CondFields; }
    cRowsPageBase* KeyFields() const { return m_KeyFields; }
    cCondList* Conds() const { return m_Conds; }
    cKeyCondList* KeyConds() const { return m_KeyConds; }
    cCommandList* Commands() const { return m_Commands; }
    QLabel* TimingNote() const { return m_Note; }
    // The selected flow as the page shows it.
    const cEdFlow& Working() const { return m_Working; }

signals:
    // The flows changed.
    void changed();

private:
    QWidget* MakeDetail();
    // Shows flow `index` (-1: none, the extra line).
    void ShowFlow(int index);
    // An edit of the selected flow goes back into the list.
    void FlowEdited();
    void ApplyState();

    std::vector<cEdFlow>* m_FlowVector = nullptr;
    cFlowListContext m_Context;
    bool m_bInherited = false;
    int m_Index = -1;
    cEdFlow m_Working;  // the selected flow, which the fields and inner lists edit

    cRowListFrame* m_Flows;
    QWidget* m_Detail = nullptr;
    cRowsPageBase* m_Head = nullptr;
    cRowsPageBase* m_CondFields = nullptr;
    cRowsPageBase* m_KeyFields = nullptr;
    cCondList* m_Conds = nullptr;
    cKeyCondList* m_KeyConds = nullptr;
    cCommandList* m_Commands = nullptr;
    QLabel* m_Note = nullptr;
};

// The window "フローデータ" with its own OK and キャンセル, over the flows of
// an item's "フローの変更" command; true when OK wrote the flows back.
bool EditFlowsWindow(QWidget* parent, std::vector<cEdFlow>& flows, const cFlowListContext& context);

}  // namespace ui
