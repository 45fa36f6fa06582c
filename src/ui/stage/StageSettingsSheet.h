#pragma once
// The property sheet "ステージの設定" over the current stage: "基本設定" (the
// size, the fields up to the rankings, the backgrounds), "高度な設定" and
// "高度な設定2". The pages edit working copies; OK and 適用 write them into
// the stage and resize it, キャンセル leaves the stage as it was.
#include "media/PreviewScope.h"
#include "stage/Stage.h"
#include "stage/StageSizeFigures.h"
#include "ui/framework/PropertySheet.h"

class QLabel;

namespace ui {

class cRecordList;
class cRowsPageBase;

class cStageSettingsSheet : public cPropertySheet {
    Q_OBJECT
public:
    explicit cStageSettingsSheet(QWidget* parent = nullptr);

    // The rows pages, in page order: the size, the basic fields, the
    // advanced fields, the collision ranges.
    cRowsPageBase* RowsPage(int i) const { return m_RowsPages.at(i); }
    cRecordList* Backgrounds() const { return m_Backgrounds; }
    QLabel* HiddenWidthLabel(int i) const { return m_Hidden.at(i); }
    QLabel* MemoryText() const { return m_Memory; }

private:
    void WriteBack();
    void ShowHiddenWidths();
    void ShowMemory();
    cSheetPage* BasicPage();
    // The background list with its buttons.
    QWidget* BackgroundList();

    cEdStage m_Working;  // a small new stage carrying the edited settings
    cStageSizeEntry m_Size;
    std::vector<cRowsPageBase*> m_RowsPages;
    cRecordList* m_Backgrounds = nullptr;
    std::array<QLabel*, 4> m_Hidden{};
    QLabel* m_Memory = nullptr;
    QLabel* m_UndoLine = nullptr;
    media::cPreviewScope m_Sounds;  // the BGM played from the sheet stops with it
};

// Runs the sheet modally over the current stage with the other windows
// disabled; when it closes the stage is normalised and its history rebuilt.
void ShowStageSettings(QWidget* owner);

}  // namespace ui
