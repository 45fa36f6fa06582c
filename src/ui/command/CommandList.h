#pragma once
// A command list with its "挿入", "編集" and "削除" buttons: the commands of
// a flow or the effects of an item. Insert opens the command chooser of the
// host's kind table and then the kind's dialog; edit opens the row's dialog
// on a copy; the record list gives cut, copy, paste and the menu. The core's
// flow-editing rules decide what each operation leaves in the list.
#include <QWidget>
#include <vector>

#include "flow/CommandRecord.h"
#include "flow/FlowEdit.h"

namespace ui {

class cRecordList;
class cRowListFrame;

class cCommandList : public QWidget {
    Q_OBJECT
public:
    explicit cCommandList(QWidget* parent = nullptr);

    // Shows `commands` (which must outlive the list or the next Bind).
    void Bind(std::vector<cEdCommand>& commands, const cCommandListContext& context);
    // After the owner changed the vector.
    void Refill();
    cRecordList* List() const;
    cRowListFrame* Frame() const { return m_Frame; }

signals:
    // The vector changed.
    void changed();

private:
    void InsertNew();
    void Edit(int index);

    cRowListFrame* m_Frame;
    std::vector<cEdCommand>* m_Commands = nullptr;
    cCommandListContext m_Context;
};

}  // namespace ui
