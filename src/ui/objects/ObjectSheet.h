#pragma once
// The data dialogs "ブロックデータ", "キャラデータ" and "アイテムデータ": pages
// of row boxes over one working copy of the record, so a change on one page
// shows on every page; beside the rows the pictures with their "一覧", the
// appearance conditions, the behaviour (characters) and the effects (items);
// on every page the entry number with "←" and "→" and a preview. The copy
// takes the source's values in its inherited groups after every change. OK
// leaves the copy to the caller, キャンセル leaves it unused, "←" and "→"
// close as OK does and say which way.
#include <functional>
#include <vector>

#include "objects/ObjectRows.h"
#include "persist/SharedList.h"
#include "stage/PaletteEntryEditor.h"
#include "ui/flow/CommandList.h"
#include "ui/flow/CondList.h"
#include "ui/framework/PropertySheet.h"

class QLabel;

namespace ui {

class cFlowPage;
class cPictureBox;
class cRowsPageBase;

class cObjectSheetBase : public cPropertySheet {
    Q_OBJECT
public:
    eEntryEditEnd End() const;

    // For tests and screenshots: the rows pages in page order, the lists,
    // and the entry strip of page `page`.
    const std::vector<cRowsPageBase*>& RowsPages() const { return m_RowsPages; }
    cCondList* Conds() const { return m_Conds; }
    cFlowPage* Flows() const { return m_Flows; }
    cCommandList* Effects() const { return m_Effects; }
    QLabel* EntryNumber(int page) const { return m_Strips.at(page).number; }
    QPushButton* StepButton(int page, int step) const;

protected:
    cObjectSheetBase(const QString& title, QWidget* parent);
    // The page of `rows` (its boxes in columns) with the entry strip under it.
    cSheetPage* MakePage(cRowsPageBase* rows);
    // After every change: the inherited groups take their source's values
    // and every control shows the copy again.
    void WorkingChanged();
    virtual void ShowInheritedValues() = 0;
    // Binds `list` to `own`, the sheet's copy of the draft's `drafted`: the
    // draft shares its lists with the record it came from, so the list edits
    // one of the sheet's own, and each change goes back to the draft.
    template <class List, class Item, class Context>
    void BindOwnCopy(List* list, std::vector<Item>& own, cSharedList<Item>& drafted, const Context& context);
    // What the controls outside the rows show of the copy.
    void OnRefresh(std::function<void()> refresh) { m_Refreshers.push_back(std::move(refresh)); }
    // Whether "←"/"→" may step from the copy's entry; none shown for objects.
    virtual bool CanStep(int step) const = 0;
    virtual bool ShowsNumber() const = 0;
    virtual std::size_t EntryIndex() const = 0;
    virtual void PaintPreview(QImage& image) const = 0;

    std::vector<cRowsPageBase*> m_RowsPages;
    cCondList* m_Conds = nullptr;
    cFlowPage* m_Flows = nullptr;
    // What the flow page and the effect list edit (see BindOwnCopy).
    std::vector<cEdFlow> m_FlowList;
    cCommandList* m_Effects = nullptr;
    std::vector<cEdCommand> m_EffectList;

private:
    struct cStrip {
        QLabel* number = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        cPictureBox* preview = nullptr;
    };
    QWidget* EntryStrip();
    void Step(int step);
    void Refresh();

    std::vector<std::function<void()>> m_Refreshers;
    std::vector<cStrip> m_Strips;
    int m_Step = 0;
};

template <class T>
class cObjectSheet : public cObjectSheetBase {
public:
    // `entry` is the palette entry's number in the entry contexts.
    cObjectSheet(const T& record, eObjectContext context, std::size_t entry, QWidget* parent = nullptr);
    const T& Record() const { return m_Draft; }

private:
    void ShowInheritedValues() override { ShowInherited(m_Draft); }
    bool CanStep(int step) const override;
    bool ShowsNumber() const override { return ShowsEntryNumber(m_Draft.m_Context); }
    std::size_t EntryIndex() const override { return m_Draft.m_Entry; }
    void PaintPreview(QImage& image) const override;
    // The lists and picture tools of `page`'s boxes into `rows`.
    void FillPage(const tObjectPage<T>& page, cRowsPageBase* rows);
    void PictureTools(const tObjectRow<T>& numberRow, cRowsPageBase* rows, bool mark);
    void AddPages(const std::vector<const tObjectPage<T>*>& pages);

    cObjectDraft<T> m_Draft;
};

}  // namespace ui
