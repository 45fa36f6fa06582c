/*
 * Replaces the project's database with the edited lists, writes its files, and afterwards brings
 * the palettes and the stage into line with it. ApplyDatabase keeps the new lists in memory even
 * when some files fail to save. AfterDatabase is a separate step that has to follow, as
 * ApplyDatabase rechecks neither palettes nor stage.
 */
#include "app/DatabaseApply.h"

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "base/Messages.h"
#include "text/Sjis.h"

std::vector<std::string> ApplyDatabase(const cEdDatabase& edited) {
    cEdDatabase& database = g_Project.m_Database;
    // Compared before the assignment below, after which the two lists would be equal and the
    // bitmaps would not be rebuilt.
    const bool bitmapsChanged = edited.m_CharaBmps != database.m_CharaBmps;
    database = edited;
    if (bitmapsChanged) RebuildCharaBitmaps();
    std::vector<std::string> failed = database.Save();
    g_Project.m_Docs.Changed({kDocDatabase});
    if (failed.empty()) {
        g_Project.m_Docs.Saved(kDocDatabase);
    } else {
        ErrorBox(DatabaseSaveFailedMessage(failed));
    }
    return failed;
}

std::string DatabaseSaveFailedMessage(const std::vector<std::string>& failed) {
    std::string message = text::Sjis("次のファイルを保存できませんでした。");
    for (const std::string& path : failed) message += "\n" + path;
    return message;
}

void AfterDatabase() {
    g_Project.m_CommonPalette.Normalise();
    g_Project.m_CommonPalette.ValidateAll(true);
    if (g_Project.m_bStageOpen) g_Project.m_Stage.Normalise();
    // Entries may show other pictures now; what the documents hold is as
    // modified as it was.
    cDocuments& docs = g_Project.m_Docs;
    docs.Replaced(kDocCommonPalette, docs.Modified(kDocCommonPalette));
    docs.Replaced(kDocStagePalette, docs.Modified(kDocStagePalette));
}
