#include "database/Database.h"

#include "base/Log.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "text/Sjis.h"

template <>
std::vector<cEdAnime> BuiltInList<cEdAnime>() {
    std::vector<cEdAnime> animes(2);
    animes[0].m_Name = text::Sjis("なし");
    animes[1].m_Name = text::Sjis("アクションA");
    return animes;
}

namespace {
// The built-in content of a list as the editor holds it after loading.
template <class T>
void SetBuiltIn(std::vector<T>& v) {
    v = BuiltInList<T>();
    PostLoadList(v);
}
}  // namespace

cEdDatabase::cEdDatabase() {
    ForEachList([](auto& v) { SetBuiltIn(v); });
}

void cEdDatabase::Load(const cLoadOptions& options) {
    // The post-load rules run before a fallback is written back, so the data
    // copy holds what the editor itself would save.
    ForEachList([&](auto& v) {
        using T = typename std::decay_t<decltype(v)>::value_type;
        LoadWithFallback(
            DatabasePath(ListOf<T>()),
            [&](const std::string& path) {
                if (!LoadVectorFile(v, path, StoredCountLimit(ListOf<T>()))) return false;
                PostLoadList(v);
                return true;
            },
            [&] { SetBuiltIn(v); }, [&](const std::string& path) { return SaveVectorFile(v, path) != 0; }, options);
    });
}

std::vector<std::string> cEdDatabase::Save() {
    std::vector<std::string> failed;
    ForEachList([&](auto& v) {
        using T = typename std::decay_t<decltype(v)>::value_type;
        const std::string path = DatabasePath(ListOf<T>());
        if (!SaveVectorFile(v, path)) {
            ReportLog("Save failed: %s", path.c_str());
            failed.push_back(path);
        }
    });
    return failed;
}
