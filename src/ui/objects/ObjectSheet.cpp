/*
 * Runs a paged dialog over one draft copy of a record and keeps the controls in step with it. An
 * edit in a row, list or picture picker changes the draft and then calls WorkingChanged, which
 * takes in inherited values before the rows, lists, strips and previews are loaded again. The base
 * class holds the widgets and the refresh callbacks; the template adds what depends on the record
 * type, such as pages, stepping and preview painting. "←" and "→" accept the dialog and leave the
 * direction in m_Step, which the caller reads through End.
 */
#include "ui/objects/ObjectSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/PaletteCommands.h"
#include "database/ObjectKind.h"
#include "objects/ObjectOwners.h"
#include "objects/SheetPick.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/controls/PictureBox.h"
#include "ui/flow/CommandList.h"
#include "ui/flow/CondList.h"
#include "ui/flow/FlowPage.h"
#include "ui/controls/RowsPage.h"
#include "ui/controls/SheetPicker.h"
#include "ui/platform/SjisText.h"

namespace ui {

namespace {

// A page whose controls all show the one working copy, which every edit
// has already reached.
class cObjectPage : public cSheetPage {
public:
    // `load` is the sheet's whole Refresh, so loading one page brings the controls of the other
    // pages up to date too.
    explicit cObjectPage(std::function<void()> load) : m_Load(std::move(load)) {}
    void Load() override { m_Load(); }
    bool Apply() override { return true; }

private:
    std::function<void()> m_Load;
};

// Side of the preview in pixels. PaintPreview shifts items by half of it, so the two belong
// together.
constexpr int kPreviewDots = 32;

}  // namespace

cObjectSheetBase::cObjectSheetBase(const QString& title, QWidget* parent) : cPropertySheet(title, parent) {
    // The dialog ends with the copy; nothing is written while it is open.
    ApplyButton()->hide();
}

// Has meaning once the dialog has closed. A cancelled dialog gives kCancel whatever m_Step holds;
// after acceptance, step 0 is a plain OK and the sign gives the direction.
eEntryEditEnd cObjectSheetBase::End() const {
    if (result() != QDialog::Accepted) return eEntryEditEnd::kCancel;
    if (m_Step == 0) return eEntryEditEnd::kOk;
    return m_Step < 0 ? eEntryEditEnd::kPrevious : eEntryEditEnd::kNext;
}

// Only the sign of `step` counts, and 0 gives the "→" button. A page number without a strip
// throws, since at() checks the range.
QPushButton* cObjectSheetBase::StepButton(int page, int step) const {
    const cStrip& strip = m_Strips.at(page);
    return step < 0 ? strip.previous : strip.next;
}

// The layout hands `rows` and the strip to the page as their parent. Strips are numbered in the
// order of these calls, so pages must be made in page order for StepButton and EntryNumber to find
// the right one.
cSheetPage* cObjectSheetBase::MakePage(cRowsPageBase* rows) {
    auto* page = new cObjectPage([this] { Refresh(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(rows, 1);
    layout->addWidget(EntryStrip());
    return page;
}

QWidget* cObjectSheetBase::EntryStrip() {
    auto* strip = new QWidget;
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(0, 0, 0, 0);
    cStrip widgets;
    widgets.number = new QLabel(strip);
    widgets.previous = new QPushButton(QStringLiteral("←"), strip);
    widgets.next = new QPushButton(QStringLiteral("→"), strip);
    widgets.preview = new cPictureBox(strip);
    for (QPushButton* button : {widgets.previous, widgets.next}) {
        // Push buttons in a dialog are auto-default, so without this Enter could step to another
        // entry instead of pressing OK.
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("←")) * 3);
    }
    connect(widgets.previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(widgets.next, &QPushButton::clicked, this, [this] { Step(1); });
    line->addWidget(widgets.number);
    line->addWidget(widgets.previous);
    line->addWidget(widgets.next);
    line->addStretch(1);
    line->addWidget(widgets.preview);
    // Only the pointers are kept; the widgets belong to `strip`.
    m_Strips.push_back(widgets);
    return strip;
}

void cObjectSheetBase::Step(int step) {
    // Set before accept(), because the caller reads End once the dialog has closed. If the pages
    // refuse, it goes back to 0, or a later OK would be reported as a step.
    m_Step = step;
    if (ApplyPages())
        accept();
    else
        m_Step = 0;
}

void cObjectSheetBase::WorkingChanged() {
    // Must come before Refresh: the other way round, the controls would show the inherited values
    // from before the change.
    ShowInheritedValues();
    Refresh();
}

// The connection keeps references to `own` and `drafted`, so both must live as long as the sheet;
// here they are members of it or of its draft.
template <class List, class Item, class Context>
void cObjectSheetBase::BindOwnCopy(List* list, std::vector<Item>& own, cSharedList<Item>& drafted,
                                   const Context& context) {
    own = drafted.Items();
    list->Bind(own, context);
    drafted.Assign(own);  // as the list opened it
    connect(list, &List::changed, this, [this, &own, &drafted] {
        // The draft gets the edit first, since the inheritance step and the previews work from the
        // draft and not from `own`.
        drafted.Assign(own);
        WorkingChanged();
    });
}

void cObjectSheetBase::Refresh() {
    for (cRowsPageBase* rows : m_RowsPages) rows->Load();
    for (const std::function<void()>& refresh : m_Refreshers) refresh();
    // A new QImage has undefined pixels, so PaintPreview has to fill the whole image. One picture
    // serves the strips of all pages.
    QImage preview(kPreviewDots, kPreviewDots, QImage::Format_ARGB32);
    PaintPreview(preview);
    for (const cStrip& strip : m_Strips) {
        strip.number->setVisible(ShowsNumber());
        strip.number->setText(FromSjis(EntryNumberText(EntryIndex())));
        strip.previous->setEnabled(CanStep(-1));
        strip.next->setEnabled(CanStep(1));
        strip.preview->SetImage(preview);
    }
}

// The pages bind to m_Draft, which is constructed after the base class, so they are built in this
// body and not in the base constructor. The page set is chosen at compile time, and the last
// branch is for items.
template <class T>
cObjectSheet<T>::cObjectSheet(const T& record, eObjectContext context, std::size_t entry, QWidget* parent)
    : cObjectSheetBase(FromSjis(ObjectDialogTitle(ObjectKindOf<T>())), parent), m_Draft(record, context, entry) {
    if constexpr (std::is_same_v<T, cEdBlock>) {
        AddPages({&BlockPage()});
    } else if constexpr (std::is_same_v<T, cEdChara>) {
        AddPages({&CharaPage(0), &CharaPage(1), &CharaPage(2), &CharaFlowPage()});
    } else {
        AddPages({&ItemPage(0), &ItemPage(1)});
    }
    ShowInheritedValues();
}

// Each round adds one entry to m_RowsPages and one strip, so the same page index fits both. The
// tabs are named by number: a character's four pages are "1" to "4".
template <class T>
void cObjectSheet<T>::AddPages(const std::vector<const tObjectPage<T>*>& pages) {
    int number = 1;
    for (const tObjectPage<T>* page : pages) {
        auto* rows = new cRowsPage<cObjectDraft<T>>(ObjectPageRows(*page), m_Draft, nullptr, kObjectPageColumns);
        m_RowsPages.push_back(rows);
        connect(rows, &cRowsPageBase::changed, this, [this] { WorkingChanged(); });
        FillPage(*page, rows);
        AddPage(MakePage(rows), QString::number(number++));
    }
}

template <class T>
void cObjectSheet<T>::FillPage(const tObjectPage<T>& page, cRowsPageBase* rows) {
    // A list taken whole from the source: disabled, and shown again since
    // the source's list replaced it.
    const auto addList = [&](std::string_view slot, QWidget* list, std::size_t group,
                             std::function<void(bool)> showInherited) {
        rows->FillSlot(slot, list);
        // The callback outlives this call, so it holds copies of `group` and `showInherited`.
        // Inheritance is asked again at each refresh, because an edit may switch it on or off.
        OnRefresh([this, group, showInherited] { showInherited(InheritsGroup(m_Draft, group)); });
    };
    const bool common = m_Draft.m_Context == eObjectContext::kCommonEntry;
    for (const cObjectBox<T>& box : page) {
        // A negative row index means the box has no such row; otherwise it is an index into the
        // box's rows.
        if (box.graphicRow >= 0) PictureTools(box.rows[static_cast<std::size_t>(box.graphicRow)], rows, false);
        if (box.markRow >= 0) PictureTools(box.rows[static_cast<std::size_t>(box.markRow)], rows, true);
        if (box.bConds) {
            m_Conds = new cCondList;
            // The conditions are edited in the draft itself, so no copy has to be written back as
            // for flows and effects.
            m_Conds->Bind(m_Draft.m_Conds, CondOwnerOf(ObjectKindOf<T>()));
            connect(m_Conds, &cCondList::changed, this, [this] { WorkingChanged(); });
            cCondList* conds = m_Conds;
            addList(kCondsSlotId, conds, kCondGroup<T>, [conds](bool inherited) {
                conds->setEnabled(!inherited);
                if (inherited) conds->Refill();
            });
        }
        if constexpr (std::is_same_v<T, cEdChara>) {
            if (box.bFlows) {
                m_Flows = new cFlowPage;
                BindOwnCopy(m_Flows, m_FlowList, m_Draft.m_Flows, cFlowListContext{std::nullopt, common});
                cFlowPage* flows = m_Flows;
                addList(kFlowsSlotId, flows, kFlowGroup, [this, flows](bool inherited) {
                    if (inherited) {
                        // While the group is inherited, the draft's list may have been replaced,
                        // so the sheet's copy is taken again before the page bound to it is
                        // refilled. Otherwise the copy already equals the draft, because
                        // BindOwnCopy passes on every change.
                        m_FlowList = m_Draft.m_Flows.Items();
                        flows->Refill();
                    }
                    flows->SetInherited(inherited);
                });
            }
        }
        if constexpr (std::is_same_v<T, cEdItem>) {
            if (box.bEffects) {
                m_Effects = new cCommandList;
                BindOwnCopy(m_Effects, m_EffectList, m_Draft.m_Effects, cCommandListContext{kHostItem, common});
                cCommandList* effects = m_Effects;
                addList(kEffectsSlotId, effects, kEffectGroup, [this, effects](bool inherited) {
                    effects->setEnabled(!inherited);
                    if (inherited) {
                        // As with the flows, the copy must be renewed before Refill, which would
                        // otherwise show the old effects.
                        m_EffectList = m_Draft.m_Effects.Items();
                        effects->Refill();
                    }
                });
            }
        }
    }
}

// Puts the "一覧" button beside the number row. The graphic row also gets a preview; the mark row
// does not.
template <class T>
void cObjectSheet<T>::PictureTools(const tObjectRow<T>& numberRow, cRowsPageBase* rows, bool mark) {
    auto* list = new QPushButton(QStringLiteral("一覧"));
    list->setAutoDefault(false);
    const std::string_view id = mark ? kMarkRowId : kGraphicRowId;
    rows->AddBeside(id, list);
    cPictureBox* preview = nullptr;
    if (!mark) {
        preview = new cPictureBox;
        rows->AddBeside(id, preview);
    }

    // The sheet the picker shows; a null image for the special bitmaps.
    const auto sheet = [this, mark]() -> const QImage& {
        // Static, because the lambda returns a reference that must stay valid after it ends.
        static const QImage none;
        // Looked up at each call, since graphicKind can change while the dialog is open.
        const std::optional<eEditorImage> image = mark ? kMarkSheetImage : GraphicSheetImage(m_Draft.graphicKind);
        return image ? g_PictureCache.Image(*image) : none;
    };
    connect(list, &QPushButton::clicked, this, [this, mark, sheet] {
        const int current = mark ? m_Draft.m_MarkNumber : m_Draft.graphic;
        // Without a picked number the draft stays as it was and nothing is refreshed.
        if (const std::optional<int> n = PickSheetNumber(this, sheet(), current, mark ? 0 : 1)) {
            (mark ? m_Draft.m_MarkNumber : m_Draft.graphic) = static_cast<uint16_t>(*n);
            WorkingChanged();
        }
    });
    // `enabled` is copied because the callback runs long after the reference `numberRow` has gone.
    OnRefresh([this, list, preview, sheet, enabled = numberRow.enabled] {
        // A row without an `enabled` test counts as enabled. A null sheet still disables the
        // button, as there is nothing to pick from.
        list->setEnabled((!enabled || enabled(m_Draft)) && !sheet().isNull());
        if (!preview) return;
        QImage image(kPreviewDots, kPreviewDots, QImage::Format_ARGB32);
        PaintPreview(image);
        preview->SetImage(image);
    });
}

template <class T>
bool cObjectSheet<T>::CanStep(int step) const {
    if (!ShowsNumber()) return false;
    // Only whether a target exists matters here; the move itself is left to the caller that reads
    // End.
    return SteppedEntry(m_Draft.m_Entry, step, ProjectPalette(EntryPalette(m_Draft.m_Context)).template Of<T>().size())
        .has_value();
}

template <class T>
void cObjectSheet<T>::PaintPreview(QImage& image) const {
    image.fill(Qt::black);
    QPainter painter(&image);
    if constexpr (std::is_same_v<T, cEdItem>) {
        // An item takes the cell's top-right quarter on the stage; here the whole box.
        painter.scale(2, 2);
        // Points are shifted first and then doubled, so the quarter from x = 16 to 32 lands on 0
        // to 32. With the two calls swapped, x = 16 would land on 16 and half the item would be
        // cut off.
        painter.translate(-kPreviewDots / 2, 0);
    }
    PaintObject(painter, g_PictureCache, m_Draft.Record(), QPoint(0, 0));
}

// The template's members are defined in this source file, so other files can link only against the
// record types instantiated here.
template class cObjectSheet<cEdBlock>;
template class cObjectSheet<cEdChara>;
template class cObjectSheet<cEdItem>;

}  // namespace ui
