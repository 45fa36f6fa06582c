/*
 * Adds the sample preview, the sheet picker and the pattern editor to the database pages of animes
 * and anime sets. For a single anime the extras work directly on the page's record. For a set,
 * cStateSample edits a copy of the selected state: ShowState loads it from the record, and
 * StateEdited writes it back and reports the change to the page. Both replay the preview whenever
 * a record is shown or edited.
 */
#include "ui/database/AnimePages.h"

#include <QListWidget>
#include <QPushButton>

#include "objects/SheetPick.h"
#include "ui/canvas/PictureCache.h"
#include "ui/controls/SheetPicker.h"
#include "ui/database/AnimePatternDialog.h"
#include "ui/database/AnimePreviewBox.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

// "一覧" only for a sheet with a picture to pick from.
template <class R>
void AllowPick(cRowsPage<R>& rows, const cEdAnime& anime) {
    rows.AllowRow(kDbPickRow, GraphicSheetImage(anime.m_SampleSheet).has_value());
}

// The sample rows of `anime` on `rows`: the preview in its slot, "一覧"
// picking the sample number on the sheet's picture; `changed` runs after a pick.
template <class R>
cAnimePreviewBox* AddSample(cRowsPage<R>& rows, cEdAnime& anime, std::function<void()> changed) {
    auto* preview = new cAnimePreviewBox;
    rows.FillSlot(kDbPreviewSlot, preview);
    // The anime is captured by reference, so each press reads its present sheet and number; it
    // must outlive the rows.
    rows.OnPress(kDbPickRow, [&rows, &anime, changed] {
        const std::optional<eEditorImage> sheet = GraphicSheetImage(anime.m_SampleSheet);
        if (!sheet) return;
        // The lowest number is 1, so cell 0 cannot be picked.
        if (const std::optional<int> n =
                PickSheetNumber(&rows, g_PictureCache.Image(*sheet), anime.m_SampleNumber, 1)) {
            anime.m_SampleNumber = static_cast<uint16_t>(*n);
            changed();
        }
    });
    return preview;
}

// The state animes of an anime set: the list of their names, and the
// sample rows over the one selected there.
class cStateSample : public QObject {
public:
    // Being a child of the page, this object is deleted with it.
    cStateSample(cDbPage<cEdAnimeSet>& page)
        : QObject(&page),
          m_Page(page),
          m_States(new QListWidget),
          m_Rows(new cRowsPage<cEdAnime>(AnimeSampleRows(), m_State)) {
        m_States->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        page.RowsOf()->FillSlot(kDbStatesSlot, m_States);
        page.RowsOf()->FillSlot(kDbSampleSlot, m_Rows);
        m_Preview = AddSample(*m_Rows, m_State, [this] { StateEdited(); });
        page.RowsOf()->OnPress(kDbStateEditRow, [this] { EditPattern(); });
        connect(m_States, &QListWidget::doubleClicked, this, [this] { EditPattern(); });
        // Clearing the list can report row -1; ignoring that keeps m_Shown, so the next record
        // opens on the same state.
        connect(m_States, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) ShowState(row);
        });
        connect(m_Rows, &cRowsPageBase::changed, this, [this] { StateEdited(); });
        connect(&page, &cDbPageBase::recordShown, this, [this] { ShowStates(); });
        // Comes last because ShowState plays on m_Preview, set above.
        ShowStates();
    }

    cAnimePreviewBox* Preview() const { return m_Preview; }

private:
    std::vector<cEdAnime>& States() { return m_Page.Record().m_States; }

    void ShowStates() {
        m_States->clear();
        for (const cEdAnime& state : States()) m_States->addItem(FromSjis(state.m_Name));
        m_States->setEnabled(m_Page.Index() >= 0);
        // A shorter record falls back to its last state: m_Shown 5 with 3 states selects row 2.
        // With no states the row is -1.
        m_States->setCurrentRow(std::min(m_Shown, static_cast<int>(States().size()) - 1));
        // Called directly because an empty list changes no row and so sends no signal; ShowState
        // then loads a default anime and disables the rows.
        ShowState(m_States->currentRow());
    }
    void ShowState(int row) {
        m_Shown = std::max(row, 0);
        const bool valid = row >= 0 && row < static_cast<int>(States().size());
        m_State = valid ? States()[static_cast<std::size_t>(row)] : cEdAnime();
        m_Rows->Load();
        m_Rows->setEnabled(valid && m_Page.Index() >= 0);
        AllowPick(*m_Rows, m_State);
        m_Preview->Play(m_State);
    }
    void StateEdited() {
        // Without states m_Shown is 0 and so is the size, so nothing is written.
        if (m_Shown >= static_cast<int>(States().size())) return;
        States()[static_cast<std::size_t>(m_Shown)] = m_State;
        // A pick or the pattern dialog changes m_State behind the rows, so they are loaded again.
        m_Rows->Load();
        AllowPick(*m_Rows, m_State);
        m_Preview->Play(m_State);
        m_Page.RecordChanged();
    }
    void EditPattern() {
        if (m_Page.Index() < 0 || m_Shown >= static_cast<int>(States().size())) return;
        if (EditAnimePattern(&m_Page, m_State, false)) StateEdited();
    }

    cDbPage<cEdAnimeSet>& m_Page;
    QListWidget* m_States;
    // Must stay declared before m_Rows, which is constructed over it.
    cEdAnime m_State;
    int m_Shown = 0;
    cRowsPage<cEdAnime>* m_Rows;
    cAnimePreviewBox* m_Preview = nullptr;
};

}  // namespace

cAnimePreviewBox* AddAnimeSetExtras(cDbPage<cEdAnimeSet>& page) { return (new cStateSample(page))->Preview(); }

cAnimePreviewBox* AddAnimeExtras(cDbPage<cEdAnime>& page) {
    cAnimePreviewBox* preview = AddSample(*page.RowsOf(), page.Record(), [&page] { page.RecordChanged(); });
    const auto replay = [&page, preview] {
        AllowPick(*page.RowsOf(), page.Record());
        preview->Play(page.Record());
    };
    // With the preview as context, the connection ends when the preview is destroyed.
    QObject::connect(&page, &cDbPageBase::recordShown, preview, replay);
    QObject::connect(&page, &cDbPageBase::recordEdited, preview, replay);
    page.RowsOf()->OnPress(kDbPatternRow, [&page] {
        if (page.Index() >= 0 && EditAnimePattern(&page, page.Record(), true)) page.RecordChanged();
    });
    // Sets up the record already on the page, without waiting for a signal.
    replay();
    return preview;
}

}  // namespace ui
