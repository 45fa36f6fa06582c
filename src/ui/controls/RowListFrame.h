#pragma once
// A list of the flow editor with its buttons "挿入", "編集" and "削除" below
// it. Insert (the button and the menu's "新規挿入") and edit (the button and
// a double click on a row) go to the owner, which opens the row's chooser or
// dialog; delete is the list's own.
#include <QWidget>

class QPushButton;

namespace ui {

class cRecordList;

class cRowListFrame : public QWidget {
    Q_OBJECT
public:
    // Without `bEdit` there is no "編集" (the flow list). With `bOwnInsert`
    // the owner inserts (after a dialog) and the list has no insert key.
    cRowListFrame(bool bEdit, bool bOwnInsert, QWidget* parent = nullptr);

    cRecordList* List() const { return m_List; }
    QPushButton* InsertButton() const { return m_Insert; }
    QPushButton* EditButton() const { return m_Edit; }
    QPushButton* DeleteButton() const { return m_Delete; }

    // After the list was bound: hands its insert command to the owner.
    void TakeInsert();

signals:
    void insertRequested();
    // The record under the caret (none: a beep and no request).
    void editRequested(int index);

private:
    void RequestEdit();

    cRecordList* m_List;
    QPushButton* m_Insert;
    QPushButton* m_Edit = nullptr;
    QPushButton* m_Delete;
    bool m_bOwnInsert;
};

}  // namespace ui
