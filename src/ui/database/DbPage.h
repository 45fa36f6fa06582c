#pragma once
// A page of the database dialog: on the left the entry list of one list
// with "新規", "クリア" and "データ数", on the right the rows over the entry
// selected there (ui/controls/ListRows.h). What a page has beyond its rows
// (lists of frames, previews, "再生") its owner adds through the rows page.
#include <QString>
#include <memory>
#include <vector>

#include "database/DbPageRows.h"
#include "database/EntryList.h"
#include "ui/controls/ListRows.h"
#include "ui/framework/PropertySheet.h"

class QPushButton;

namespace ui {

class cDbPageBase : public cSheetPage {
    Q_OBJECT
public:
    cRecordList* Entries() const { return m_Entries; }
    virtual cRowsPageBase* Rows() const = 0;
    QPushButton* NewButton() const { return m_New; }
    QPushButton* ClearButton() const { return m_Clear; }
    QPushButton* CountButton() const { return m_Count; }

signals:
    // Another entry is shown (or none, the rows then disabled).
    void recordShown();
    // The shown entry changed: through row `rowId`, or (empty) through what
    // the owner added.
    void recordEdited(const QString& rowId);

protected:
    explicit cDbPageBase(QWidget* parent);
    // The entry list and its buttons, then the rows beside them.
    void Build();
    void Announce(const QString& rowId);

private:
    cRecordList* m_Entries;
    QPushButton* m_New;
    QPushButton* m_Clear;
    QPushButton* m_Count;
};

template <class T>
class cDbPage final : public cDbPageBase {
public:
    // `working` (the dialog's copy of the list) must outlive the page.
    explicit cDbPage(std::vector<T>& working, QWidget* parent = nullptr) : cDbPageBase(parent) {
        Entries()->Bind<T>(
            working, [](int, const T& r) { return r.m_Name; }, DbListShapeOf<T>(), ctl::eListMode::kAppendClear);
        m_Selected = std::make_unique<cListRows<T>>(
            working, Entries(), DbPageRows<T>(), kDbPageColumns<T>,
            typename cListRows<T>::cHooks{[this] { emit recordShown(); },
                                          [this](const QString& rowId) { Announce(rowId); },
                                          [this] { emit Changed(); }});
        Build();
    }

    cRowsPageBase* Rows() const override { return m_Selected->Rows(); }
    cRowsPage<T>* RowsOf() const { return m_Selected->Rows(); }
    // The entry the rows edit, and its index in the list (-1 for none).
    T& Record() { return m_Selected->Record(); }
    int Index() const { return m_Selected->Index(); }
    // After the owner changed Record() beyond the rows.
    void RecordChanged() { m_Selected->Edited(); }

    // The list was filled when it was bound and is filled again by its own
    // commands; nothing else changes the page's copy.
    void Load() override { m_Selected->Reshow(); }
    bool Apply() override {
        m_Selected->Store();
        return true;
    }

private:
    std::unique_ptr<cListRows<T>> m_Selected;
};

}  // namespace ui
