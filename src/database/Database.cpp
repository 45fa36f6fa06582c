#include "database/Database.h"

#include "app/Log.h"
#include "persist/RecordVector.h"
#include "text/Sjis.h"

template <>
std::vector<cEdAnime> BuiltInList<cEdAnime>() {
    std::vector<cEdAnime> animes(2);
    animes[0].m_Name = text::Sjis("なし");
    animes[1].m_Name = text::Sjis("アクションA");
    return animes;
}

cEdDatabase::cEdDatabase() {
    ForEachList([](auto& v) { v = BuiltInList<typename std::decay_t<decltype(v)>::value_type>(); });
}

void cEdDatabase::Load(const cLoadOptions& options) {
    ForEachList([&](auto& v) {
        using T = typename std::decay_t<decltype(v)>::value_type;
        LoadWithFallback(
            DatabasePath(ListOf<T>()),
            [&](const std::string& path) { return LoadVectorFile(v, path) != 0; }, [&] { v = BuiltInList<T>(); },
            [&](const std::string& path) { return SaveVectorFile(v, path) != 0; }, options);
    });
    ForEachList([](auto& v) { PostLoadList(v); });
}

int cEdDatabase::Save() {
    int ok = 1;
    ForEachList([&](auto& v) {
        using T = typename std::decay_t<decltype(v)>::value_type;
        const std::string path = DatabasePath(ListOf<T>());
        if (!SaveVectorFile(v, path)) {
            ReportLog("Save failed: %s", path.c_str());
            ok = 0;
        }
    });
    return ok;
}
