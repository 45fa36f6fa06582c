#pragma once
// A condition list with its "挿入", "編集" and "削除" buttons: the basic
// conditions of a flow or the appearance conditions of a block, character or
// item. Insert opens the condition chooser, edit the row's dialog; the
// record list gives cut, copy, paste and the menu. The core's flow-editing
// rules decide what each operation leaves in the list.
#include <QWidget>
#include <vector>

#include "flow/CondRecord.h"
#include "flow/FlowEdit.h"

namespace ui {

class cRecordList;
class cRowListFrame;

class cCondList : public QWidget {
    Q_OBJECT
public:
    explicit cCondList(QWidget* parent = nullptr);

    // Shows `conds` (which must outlive the list or the next Bind).
    void Bind(std::vector<cEdCond>& conds, eCondOwner owner);
    // After the owner changed the vector.
    void Refill();
    cRecordList* List() const;

    cRowListFrame* Frame() const { return m_Frame; }

signals:
    // The vector changed.
    void changed();

private:
    void Insert();
    void Edit(int index);
    void Paste();

    cRowListFrame* m_Frame;
    std::vector<cEdCond>* m_Conds = nullptr;
    eCondOwner m_Owner = eCondOwner::kFlow;
};

}  // namespace ui
