/*
 * Edits the stage settings on a private copy, m_Working, with the size held apart in m_Size.
 * Changes on the pages update the hidden widths and memory figures shown beside the fields, while
 * the project's stage stays untouched until the sheet signals Applied. WriteBack then hands both
 * to ApplyStageSettings and reads them afresh from the stage, since applying may alter values.
 */
#include "ui/stage/StageSettingsSheet.h"

#include <tuple>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Project.h"
#include "app/StageSettingsApply.h"
#include "stage/BackgroundRows.h"
#include "stage/StageAdvancedRows.h"
#include "stage/StageBasicRows.h"
#include "stage/StageCollisionRows.h"
#include "stage/StageSettingsCopy.h"
#include "text/Sjis.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RowsDialog.h"
#include "ui/controls/RowsPage.h"
#include "ui/media/PaletteColour.h"
#include "ui/platform/SjisText.h"
#include "ui/platform/WindowRegistry.h"

namespace ui {

namespace {

// A sheet page of rows pages.
class cRowsSheetPage : public cSheetPage {
public:
    // The content is what the layout shows; the pages are what gets loaded and applied. They are
    // listed apart because a rows page can sit inside another one's slot.
    cRowsSheetPage(QWidget* content, std::vector<cRowsPageBase*> pages) : m_Pages(std::move(pages)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(content);
        for (cRowsPageBase* page : m_Pages) connect(page, &cRowsPageBase::changed, this, &cSheetPage::Changed);
    }
    void Load() override {
        for (cRowsPageBase* page : m_Pages) page->Load();
    }
    bool Apply() override {
        for (cRowsPageBase* page : m_Pages) page->Apply();
        // Rows pages have no way to refuse here, so applying always goes through.
        return true;
    }

private:
    // Not owned: the pages belong to the widget tree.
    std::vector<cRowsPageBase*> m_Pages;
};

}  // namespace

cStageSettingsSheet::cStageSettingsSheet(QWidget* parent)
    : cPropertySheet(QStringLiteral("ステージの設定"), parent), m_Size(OpeningSizeEntry()) {
    // Filled before the pages are built, since BasicPage already works out the hidden widths from
    // it.
    CopyStageSettings(g_Project.m_Stage, m_Working);
    // Must come before the loop: BasicPage assigns m_RowsPages as a whole and would drop pages
    // added earlier.
    AddPage(BasicPage(), QStringLiteral("基本設定"));
    for (const auto& [rows, columns, title] :
         {std::tuple{&StageAdvancedRows(), kStageAdvancedColumns, QStringLiteral("高度な設定")},
          std::tuple{&StageCollisionRows(), kStageCollisionColumns, QStringLiteral("高度な設定2")}}) {
        auto* page = new cRowsPage<cEdStage>(*rows, m_Working, nullptr, columns);
        m_RowsPages.push_back(page);
        AddPage(new cRowsSheetPage(page, {page}), title);
    }
    connect(this, &cPropertySheet::Applied, this, &cStageSettingsSheet::WriteBack);
}

cSheetPage* cStageSettingsSheet::BasicPage() {
    auto* size = new cRowsPage<cStageSizeEntry>(StageSizeRows(), m_Size);
    auto* basic = new cRowsPage<cEdStage>(StageBasicRows(), m_Working, nullptr, kStageBasicColumns);
    // ShowHiddenWidths reaches the basic page as entry 1, so this order has to stay.
    m_RowsPages = {size, basic};

    // The size, and beside it the memory the entered size takes.
    auto* sizeLine = new QWidget;
    auto* sizeLayout = new QGridLayout(sizeLine);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->addWidget(size, 0, 0, 2, 1);
    sizeLayout->addWidget(new QLabel(QStringLiteral("消費メモリ\n上限")), 0, 1, Qt::AlignTop);
    m_Memory = new QLabel;
    m_Memory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sizeLayout->addWidget(m_Memory, 0, 2, Qt::AlignTop);
    m_UndoLine = new QLabel;
    sizeLayout->addWidget(m_UndoLine, 1, 1, 1, 2, Qt::AlignTop);
    // The empty fourth column takes the spare width and keeps the others together on the left.
    sizeLayout->setColumnStretch(3, 1);
    basic->FillSlot(kStageSizeSlot, sizeLine);

    // The BGM preview plays the chosen entry as the settings stand.
    auto* play = new QPushButton(QStringLiteral("再生"));
    connect(play, &QPushButton::clicked, this, [this] { PreviewStageBgm(m_Working); });
    basic->AddBeside(kStageBgmRow, play);
    basic->FillSlot(kBackgroundsSlot, BackgroundList());

    // The size feeds both displays. Changes on the basic page, connected below, redo only the
    // widths, because the memory figures are worked out from m_Size alone.
    connect(size, &cRowsPageBase::changed, this, [this] {
        ShowHiddenWidths();
        ShowMemory();
    });
    connect(basic, &cRowsPageBase::changed, this, &cStageSettingsSheet::ShowHiddenWidths);
    ShowHiddenWidths();
    ShowMemory();
    // The size page already sits in a slot of the basic page, so only the latter is the content,
    // but both must be loaded and applied.
    auto* page = new cRowsSheetPage(basic, {size, basic});
    // m_Backgrounds is set by BackgroundList, so this connection has to follow the call that fills
    // the slot. The list is no rows page and needs its own link to mark the sheet as changed.
    connect(m_Backgrounds, &cRecordList::recordsChanged, page, &cSheetPage::Changed);
    return page;
}

QWidget* cStageSettingsSheet::BackgroundList() {
    ctl::cListShape shape;
    shape.bExtraLine = true;  // the place to insert at the end
    // The list edits the working copy's backgrounds, so its changes too reach the stage only
    // through WriteBack.
    auto* list = new cDialogEditList<cEdBackground>(
        m_Working.m_Backgrounds, {BackgroundLine, shape, Text("背景"), BackgroundRows, [](cRowsPage<cEdBackground>& rows) {
                                      rows.AddSwatch(kBackgroundColourRow, ProjectPaletteColour);
                                  }});
    m_Backgrounds = list->List();
    // As tall as its lines at first; its box gives it the height its column has left.
    m_Backgrounds->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return list;
}

void cStageSettingsSheet::ShowHiddenWidths() {
    // Four widths come back, so m_Hidden and kScrollLimitIds must match them index by index.
    const std::array<int, 4> widths = HiddenWidths(m_Working, m_Size.width, m_Size.height);
    // Each scroll limit's hidden width after its value.
    for (std::size_t i = 0; i < m_Hidden.size(); ++i) {
        m_Hidden[i] = m_RowsPages[1]->ShowSuffix(kScrollLimitIds[i], FromSjis(::HiddenWidthLabel(widths[i])));
    }
}

void cStageSettingsSheet::ShowMemory() {
    const cSizeMemory figures = EnteredSizeMemory(m_Size);
    // The core's text breaks lines with CR LF; the label gets plain LF and no blank ends.
    m_Memory->setText(
        FromSjis(SizeMemoryText(figures)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    m_UndoLine->setText(FromSjis(UndoCountLine(figures)));
}

void cStageSettingsSheet::WriteBack() {
    // Must run before the copy below, which would otherwise overwrite the user's entries with the
    // old stage.
    ApplyStageSettings(m_Working, m_Size);
    // The pages go on from what the stage now holds (a raised size, new derived values).
    CopyStageSettings(g_Project.m_Stage, m_Working);
    m_Size = OpeningSizeEntry();
    Reload();
    // The page's Load covers rows pages only, so the background list is refilled separately.
    m_Backgrounds->Refill();
    ShowHiddenWidths();
    ShowMemory();
}

// The inner block destroys the sheet before AfterStageSettings runs. The dialog's result is not
// looked at, so that step follows a cancelled sheet as well.
void ShowStageSettings(QWidget* owner) {
    {
        cStageSettingsSheet sheet(owner);
        RunModal(sheet, kDisableOthers);
    }
    AfterStageSettings();
}

}  // namespace ui
