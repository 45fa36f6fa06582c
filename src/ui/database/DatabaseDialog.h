#pragma once
// The dialog "データベース": the ten lists of the database as tabs, each
// page editing its own copy. OK and 適用 write every copy into the project
// and save the ten files (a file that cannot be written is named, and the
// dialog stays open with its copies); キャンセル discards them.
#include <vector>

#include "database/Database.h"
#include "media/PreviewScope.h"
#include "ui/framework/PropertySheet.h"

namespace ui {

class cAnimePreviewBox;
class cDbPageBase;

class cDatabaseDialog : public cPropertySheet {
    Q_OBJECT
public:
    explicit cDatabaseDialog(QWidget* parent = nullptr);

    // The pages in tab order (eDbList).
    cDbPageBase* Page(eDbList list) const { return m_Pages.at(static_cast<std::size_t>(list)); }
    // The animated previews of the anime set and anime pages.
    cAnimePreviewBox* AnimeSetPreview() const { return m_AnimeSetPreview; }
    cAnimePreviewBox* AnimePreview() const { return m_AnimePreview; }

protected:
    bool Commit() override;

private:
    template <class T>
    void AddListPage(std::vector<T>& list);

    cEdDatabase m_Working;
    std::vector<cDbPageBase*> m_Pages;
    cAnimePreviewBox* m_AnimeSetPreview = nullptr;
    cAnimePreviewBox* m_AnimePreview = nullptr;
    media::cPreviewScope m_Previews;  // what the pages play stops with the dialog
};

// Runs the dialog over the editor; when it closes the palettes and the stage
// follow the lists as they now stand.
void ShowDatabase(QWidget* owner);

}  // namespace ui
