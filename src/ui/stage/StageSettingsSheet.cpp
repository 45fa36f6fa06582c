#include "ui/stage/StageSettingsSheet.h"

#include <algorithm>

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Project.h"
#include "app/StageSettingsApply.h"
#include "media/SoundPreview.h"
#include "platform/Shell.h"
#include "stage/BackgroundRows.h"
#include "stage/StageAdvancedRows.h"
#include "stage/StageBasicRows.h"
#include "stage/StageCollisionRows.h"
#include "stage/StageHistoryHook.h"
#include "text/Sjis.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/SjisText.h"
#include "ui/controls/ValueBox.h"
#include "ui/framework/RowsPage.h"
#include "ui/framework/WindowRegistry.h"

namespace ui {

namespace {

// What the sheet edits of a stage: its settings, name, backgrounds, rankings
// and auto-vanish distances. The cells and the palette are never copied; a
// full stage is hundreds of megabytes.
void CopySettings(const cEdStage& from, cEdStage& to) {
    static_cast<cStageSettings&>(to) = from;
    to.m_Name = from.m_Name;
    to.m_Backgrounds = from.m_Backgrounds;
    to.m_Ranking = from.m_Ranking;
    to.m_AutoVanish = from.m_AutoVanish;
}

// A sheet page of rows pages, scrolled when taller than a small screen allows.
class cRowsSheetPage : public cSheetPage {
public:
    cRowsSheetPage(QWidget* content, std::vector<cRowsPageBase*> pages) : m_Pages(std::move(pages)) {
        // Boxes as wide as what they hold, so long pages stay narrow enough to read.
        for (cRowsPageBase* page : m_Pages) {
            if (auto* form = qobject_cast<QFormLayout*>(page->layout()))
                form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
            for (cValueBox* box : page->findChildren<cValueBox*>()) box->setMinimumWidth(80);
        }
        auto* area = new QScrollArea;
        area->setWidget(content);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        const QSize want = content->sizeHint();
        area->setMinimumSize(want.width() + area->verticalScrollBar()->sizeHint().width(),
                             std::min(want.height(), 760));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        for (cRowsPageBase* page : m_Pages) connect(page, &cRowsPageBase::changed, this, &cSheetPage::Changed);
    }
    void Load() override {
        for (cRowsPageBase* page : m_Pages) page->Load();
    }
    bool Apply() override {
        for (cRowsPageBase* page : m_Pages) page->Apply();
        return true;
    }

private:
    std::vector<cRowsPageBase*> m_Pages;
};

// The rows of the basic page that hold the four scroll-limit values.
constexpr std::array<std::size_t, 4> kScrollLimitValueRows = {2, 4, 6, 8};

}  // namespace

cStageSettingsSheet::cStageSettingsSheet(QWidget* parent)
    : cPropertySheet(QStringLiteral("ステージの設定"), parent), m_Size(OpeningSizeEntry()) {
    CopySettings(g_Project.m_Stage, m_Working);
    AddPage(BasicPage(), QStringLiteral("基本設定"));
    for (const auto& [rows, title] : {std::pair{&StageAdvancedRows(), QStringLiteral("高度な設定")},
                                      std::pair{&StageCollisionRows(), QStringLiteral("高度な設定2")}}) {
        auto* page = new cRowsPage<cEdStage>(*rows, m_Working);
        m_RowsPages.push_back(page);
        AddPage(new cRowsSheetPage(page, {page}), title);
    }
    connect(this, &cPropertySheet::Applied, this, &cStageSettingsSheet::WriteBack);
}

cSheetPage* cStageSettingsSheet::BasicPage() {
    auto* size = new cRowsPage<cStageSizeEntry>(StageSizeRows(), m_Size);
    auto* basic = new cRowsPage<cEdStage>(StageBasicRows(), m_Working);
    m_RowsPages = {size, basic};

    // The memory the entered size takes, under the size.
    auto* memory = new QWidget;
    auto* memoryLine = new QGridLayout(memory);
    memoryLine->setContentsMargins(0, 0, 0, 0);
    memoryLine->addWidget(new QLabel(QStringLiteral("消費メモリ\n上限")), 0, 0);
    m_Memory = new QLabel;
    m_Memory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memoryLine->addWidget(m_Memory, 0, 1);
    m_UndoLine = new QLabel;
    memoryLine->addWidget(m_UndoLine, 1, 0, 1, 2);
    memoryLine->setColumnStretch(2, 1);

    // Each scroll limit's hidden width beside its value.
    for (std::size_t i = 0; i < m_Hidden.size(); ++i) {
        m_Hidden[i] = new QLabel;
        QWidget* value = basic->RowControl(kScrollLimitValueRows[i]);
        if (auto* line = qobject_cast<QHBoxLayout*>(value->parentWidget()->layout()))
            line->insertWidget(line->indexOf(value) + 1, m_Hidden[i]);
    }

    // The BGM preview plays the chosen entry as the settings stand.
    for (std::size_t i = 0; i < StageBasicRows().size(); ++i) {
        if (StageBasicRows()[i].control != ctl::eRowControl::kDataChoice) continue;
        auto* form = qobject_cast<QFormLayout*>(basic->layout());
        int at = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(basic->RowControl(i), &at, &role);
        auto* play = new QPushButton(QStringLiteral("再生"));
        connect(play, &QPushButton::clicked, this,
                [this] { media::PreviewBgm(g_Project.m_Database.m_Bgms, m_Working.m_Bgm, m_Working.m_BgmLoop != 0); });
        form->insertRow(at + 1, QString(), play);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(size);
    left->addWidget(memory);
    left->addWidget(basic);
    left->addStretch(1);
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->addLayout(left, 3);
    columns->addWidget(BackgroundBox(), 2, Qt::AlignTop);

    connect(size, &cRowsPageBase::changed, this, [this] {
        ShowHiddenWidths();
        ShowMemory();
    });
    connect(basic, &cRowsPageBase::changed, this, &cStageSettingsSheet::ShowHiddenWidths);
    ShowHiddenWidths();
    ShowMemory();
    auto* page = new cRowsSheetPage(content, {size, basic});
    connect(m_Backgrounds, &cRecordList::recordsChanged, page, &cSheetPage::Changed);
    return page;
}

QWidget* cStageSettingsSheet::BackgroundBox() {
    auto* box = new QGroupBox(QStringLiteral("背景"));
    m_Backgrounds = new cRecordList(box);
    ctl::cListShape shape;
    shape.bExtraLine = true;  // the place to insert at the end
    m_Backgrounds->Bind<cEdBackground>(
        m_Working.m_Backgrounds, [](int, const cEdBackground& b) { return BackgroundLine(b); }, shape,
        ctl::eListMode::kInsertDelete);
    auto* insert = new QPushButton(QStringLiteral("挿入"));
    auto* edit = new QPushButton(QStringLiteral("編集"));
    auto* remove = new QPushButton(QStringLiteral("削除"));
    connect(insert, &QPushButton::clicked, this, [this] { EditBackground(true); });
    connect(edit, &QPushButton::clicked, this, [this] { EditBackground(false); });
    connect(m_Backgrounds, &QListWidget::itemDoubleClicked, this, [this] { EditBackground(false); });
    connect(remove, &QPushButton::clicked, this, [this] { m_Backgrounds->Run(ctl::eListCommand::kDelete); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {insert, edit, remove}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_Backgrounds);
    layout->addLayout(buttons);
    return box;
}

void cStageSettingsSheet::EditBackground(bool insert) {
    std::vector<cEdBackground>& list = m_Working.m_Backgrounds;
    const int chosen = m_Backgrounds->EditedRecord();
    const bool onRecord = chosen >= 0 && chosen < static_cast<int>(list.size());
    if (!insert && !onRecord) return;
    cEdBackground edited = insert ? cEdBackground() : list[chosen];

    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("背景"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new cRowsPage<cEdBackground>(BackgroundRows(), edited));
    layout->addWidget(OkCancelButtons(&dialog));
    if (dialog.exec() != QDialog::Accepted) return;

    if (insert)
        list.insert(list.begin() + (onRecord ? chosen : static_cast<int>(list.size())), edited);
    else
        list[chosen] = edited;
    m_Backgrounds->Refill();
    emit m_Backgrounds->recordsChanged();
}

void cStageSettingsSheet::ShowHiddenWidths() {
    const std::array<int, 4> widths = HiddenWidths(m_Working, m_Size.width, m_Size.height);
    for (std::size_t i = 0; i < m_Hidden.size(); ++i) {
        m_Hidden[i]->setText(FromSjis(::HiddenWidthLabel(widths[i])));
        m_Hidden[i]->setEnabled(m_RowsPages[1]->RowControl(kScrollLimitValueRows[i])->isEnabled());
    }
}

void cStageSettingsSheet::ShowMemory() {
    // An emptied history frees what the new size may take.
    StageHistory().Clear();
    const cSizeMemory figures = SizeMemory(g_Project.m_Stage, m_Size.width, m_Size.height,
                                           platform::Shell().FreePhysicalMemory(), StageHistory());
    m_Memory->setText(
        FromSjis(SizeMemoryText(figures)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    m_UndoLine->setText(FromSjis(UndoCountLine(figures)));
}

void cStageSettingsSheet::WriteBack() {
    cEdStage& stage = g_Project.m_Stage;
    CopySettings(m_Working, stage);
    ApplyStageSize(m_Size);
    g_Project.m_Docs.Changed({kDocStage, eDocChange::kContent});
    // The pages go on from what the stage now holds (a raised size, new derived values).
    CopySettings(stage, m_Working);
    m_Size = OpeningSizeEntry();
    Reload();
    m_Backgrounds->Refill();
    ShowHiddenWidths();
    ShowMemory();
}

void ShowStageSettings(QWidget* owner) {
    {
        cStageSettingsSheet sheet(owner);
        RunModal(sheet, kDisableOthers);
    }
    AfterStageSettings();
}

}  // namespace ui
