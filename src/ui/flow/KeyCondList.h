#pragma once
// The key-condition list of a flow with "挿入", "編集" and "削除": insert
// and edit open the dialog "キー条件" (insert has no chooser).
#include <QWidget>
#include <vector>

#include "flow/KeyCond.h"

namespace ui {

class cRecordList;
class cRowListFrame;

class cKeyCondList : public QWidget {
    Q_OBJECT
public:
    explicit cKeyCondList(QWidget* parent = nullptr);

    // Shows `keyConds` (which must outlive the list or the next Bind).
    void Bind(std::vector<cEdKeyCond>& keyConds);
    void Refill();
    cRecordList* List() const;
    cRowListFrame* Frame() const { return m_Frame; }

signals:
    void changed();

private:
    void Insert();
    void Edit(int index);

    cRowListFrame* m_Frame;
    std::vector<cEdKeyCond>* m_KeyConds = nullptr;
};

}  // namespace ui
