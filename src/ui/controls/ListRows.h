#pragma once
// A record list and the rows over the record selected in it: the rows edit a
// copy of that record, which goes back into the vector at every change, so
// the list's lines, its keys and the owner's OK always see what the rows
// show. Without a record selected (the extra line) the rows are disabled.
#include <QString>
#include <functional>
#include <vector>

#include "ui/controls/RecordList.h"
#include "ui/controls/RowsPage.h"

namespace ui {

template <class T>
class cListRows {
public:
    struct cHooks {
        std::function<void()> shown;                  // another record is shown (or none)
        std::function<void(const QString&)> edited;  // the shown record changed through row `rowId`
        std::function<void()> listChanged;            // the list's commands changed the vector
    };

    // `records` and `list` (bound to `records`) must outlive this.
    cListRows(std::vector<T>& records, cRecordList* list, std::vector<ctl::cDialogRow<T>> rows, int columns,
              cHooks hooks)
        : m_Records(records),
          m_List(list),
          m_Rows(new cRowsPage<T>(std::move(rows), m_Record, nullptr, columns)),
          m_Hooks(std::move(hooks)) {
        m_Connections = {
            QObject::connect(list, &cRecordList::recordChosen, m_Rows, [this](int index) { Show(index); }),
            QObject::connect(list, &cRecordList::recordsChanged, m_Rows,
                             [this] {
                                 Show(m_List->EditedRecord());
                                 if (m_Hooks.listChanged) m_Hooks.listChanged();
                             }),
            QObject::connect(m_Rows, &cRowsPageBase::changed, m_Rows,
                             [this](const QString& rowId) { Taken(rowId); })};
        Show(list->EditedRecord());
    }
    // The widgets may outlive this while their window is taken down.
    ~cListRows() {
        for (const QMetaObject::Connection& c : m_Connections) QObject::disconnect(c);
    }
    cListRows(const cListRows&) = delete;
    cListRows& operator=(const cListRows&) = delete;

    cRowsPage<T>* Rows() const { return m_Rows; }
    T& Record() { return m_Record; }
    int Index() const { return m_Index; }

    // After the owner changed Record() beyond the rows.
    void Edited() {
        m_Rows->Load();
        Taken(QString());
    }
    // The vector and the list again (after the owner refilled the list).
    void Reshow() { Show(m_List->EditedRecord()); }
    void Store() {
        if (m_Index >= 0) m_Records[static_cast<std::size_t>(m_Index)] = m_Record;
    }

private:
    void Taken(const QString& rowId) {
        Store();
        m_List->Retext();
        if (m_Hooks.edited) m_Hooks.edited(rowId);
    }
    void Show(int index) {
        m_Index = index >= 0 && index < static_cast<int>(m_Records.size()) ? index : -1;
        m_Record = m_Index >= 0 ? m_Records[static_cast<std::size_t>(m_Index)] : T();
        m_Rows->Load();
        m_Rows->setEnabled(m_Index >= 0);
        if (m_Hooks.shown) m_Hooks.shown();
    }

    std::vector<T>& m_Records;
    cRecordList* m_List;
    T m_Record;
    int m_Index = -1;
    cRowsPage<T>* m_Rows;
    cHooks m_Hooks;
    std::vector<QMetaObject::Connection> m_Connections;
};

}  // namespace ui
