// Fixed tables that a migration brings to their size: a file older than that
// migration may hold them at any length the reader allows, and loads with the
// table at its size; from the first version the migration leaves alone, a
// longer table is damage.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "database/Database.h"
#include "database/DatabaseBytes.h"
#include "flow/CommandKinds.h"
#include "flow/CommandRecord.h"
#include "flow/FlowTestSupport.h"
#include "flow/RecordLayouts.h"
#include "persist/DataVersion.h"
#include "persist/RecordVector.h"
#include "settings/OptionBytes.h"
#include "settings/ProjectOption.h"
#include "settings/System.h"
#include "settings/SystemBytes.h"
#include "settings/SystemTables.h"
#include "stage/Stage.h"
#include "support/TestProject.h"

namespace {

constexpr std::size_t kTooMany = 4;  // entries beyond what the table holds

// Loads a file of `version` whose table holds too many entries: the table's
// length once loaded, none when the file is refused.
using cLoadOld = std::function<std::optional<std::size_t>(int version)>;

// One table under test with both of its expectations. The test calls load twice: for version
// settledSince - 1 it must return size, and for settledSince it must return no value. With 128, a
// file of version 127 loads and one of version 128 is refused.
struct cOldTable {
    const char* table;
    int settledSince;  // the first version the table's migration leaves alone
    std::size_t size;  // what the table holds once loaded
    cLoadOld load;
};

// The helpers that return a cLoadOld build no data themselves; the file or bytes are made when the
// returned function is called with a version. Functions that capture this, because they go through
// Loaded, may be called only while the fixture is alive.
class OldFixedTablesTest : public cTestProject {
protected:
    // Writes the bytes under the fixed name old.dat, replacing those of the previous call, then
    // runs load. The callback gets no path, so it has to open that same name itself.
    std::optional<std::size_t> Loaded(const cBytes& file, const std::function<std::optional<std::size_t>()>& load) {
        WriteFile("old.dat", file.Get());
        return load();
    }

    cLoadOld AnimeStates() {
        return [this](int version) {
            return Loaded(
                dbbytes::ListFile(version, {dbbytes::AnimeSet(version, "",
                                                              std::vector<cBytes>(kAnimeStateCount + kTooMany,
                                                                                  dbbytes::Anime(version, "a")))}),
                []() -> std::optional<std::size_t> {
                    // The limit passed below bounds the list of sets, which has one element here;
                    // the overlong table is the states inside that set. Using at(0) turns an
                    // unexpectedly empty list into an exception instead of undefined behaviour.
                    std::vector<cEdAnimeSet> sets;
                    if (!LoadVectorFile(sets, "old.dat", StoredCountLimit(eDbList::kAnimeSet))) return {};
                    return sets.at(0).m_States.size();
                });
        };
    }

    // Gets its old file by saving a real stage with an overlong ranking, not by composing bytes,
    // so it needs neither Loaded nor the fixture object.
    static cLoadOld StageRanking() {
        return [](int version) -> std::optional<std::size_t> {
            cEdStage stage;
            stage.m_Ranking.assign(kRankingItemCount + kTooMany, 1);
            g_SaveVersion = version;
            const int saved = stage.SaveFile("old.stg4");
            // g_SaveVersion is global, so it goes back to the current version right after the
            // save. Left at the old one, it would also set the format of later saves.
            g_SaveVersion = kDataVersion;
            // An ASSERT macro cannot be used in a function that returns a value, so a failed save
            // is only recorded here and the load below still runs.
            EXPECT_EQ(saved, 1);
            cEdStage loaded;
            if (!loaded.LoadFile("old.stg4")) return {};
            return loaded.m_Ranking.size();
        };
    }

    // One helper serves four tables: the member pointer picks which table of the file gets surplus
    // entries, and size reads the length of the matching table after loading. The lambdas passed
    // for size must capture nothing, or they would not convert to a plain function pointer.
    cLoadOld System(int sysbytes::cSystemExtras::*table, std::size_t (*size)(const cEdSystem&)) {
        return [this, table, size](int version) {
            // The other counts in extras keep their defaults, so a refusal can be put down to the
            // chosen table.
            sysbytes::cSystemExtras extras;
            extras.*table = static_cast<int>(kTooMany) + 2;  // more than the entries a version lacks
            return Loaded(sysbytes::SystemFileOf(version, 7, extras), [size]() -> std::optional<std::size_t> {
                cEdSystem system;
                if (!system.LoadFile("old.dat")) return {};
                return size(system);
            });
        };
    }

    cLoadOld OptionFlags(ePaletteObject kind) {
        return [this, kind](int version) {
            optbytes::cFlagTable flags;
            for (auto& perKind : flags) {
                for (int k = 0; k < kObjectKindCount; ++k) {
                    // Each kind gets exactly its own number of flags, and just the kind under test
                    // gets four more. The surplus is repeated in every perKind row, so no row of
                    // that kind has the normal length.
                    const std::size_t full = GroupCount(static_cast<ePaletteObject>(k));
                    perKind[static_cast<std::size_t>(k)] = optbytes::Repeat(full + (k == kind ? kTooMany : 0), 1);
                }
            }
            return Loaded(optbytes::OptionFile(version, flags), [kind]() -> std::optional<std::size_t> {
                cEdProjectOption option;
                if (!option.LoadFile("old.dat")) return {};
                // The caller takes a single length, so one row supplies it and the loop below
                // checks that the other rows were brought to the same length.
                const std::size_t size = option.m_DefInheritCheck[kCaseNewStageEntry][kind].size();
                for (const auto& perKind : option.m_DefInheritCheck) EXPECT_EQ(perKind[kind].size(), size);
                return size;
            });
        };
    }

    // Works in memory through LoadFromBytes, without a file. The parameter list starts from
    // MaxParamCount() and not from the kind's own count, so the same overlong list is used for
    // each kind and must shrink to ParamCount of that kind.
    static cLoadOld CommandParams(eCommandKind kind) {
        return [kind](int version) -> std::optional<std::size_t> {
            cEdCommand command;
            const std::vector<int32_t> params(static_cast<std::size_t>(MaxParamCount()) + kTooMany, 0);
            if (!LoadFromBytes(command, version, PlainCommandBytes(0, static_cast<uint8_t>(kind), params))) return {};
            return command.m_Params.size();
        };
    }
};

TEST_F(OldFixedTablesTest, AMigratedTableTakesAnyLengthBeforeItsMigration) {
    using E = sysbytes::cSystemExtras;
    const auto count = [](int kind) { return static_cast<std::size_t>(ParamCount(static_cast<eCommandKind>(kind))); };
    const cOldTable tables[] = {
        {"AnimeSet.dat states", 128, kAnimeStateCount, AnimeStates()},
        {"stage rankings", 181, kRankingItemCount, StageRanking()},
        {"System.dat stock", 210, StockRows().size(),
         System(&E::stock, [](const cEdSystem& s) { return s.m_Stock.size(); })},
        {"System.dat terms", 193, TermRows().size(),
         System(&E::terms, [](const cEdSystem& s) { return s.m_Terms.size(); })},
        {"System.dat world map menu", 169, WorldMapMenuTexts().size(),
         System(&E::worldMapMenu, [](const cEdSystem& s) { return s.m_WorldMapMenu.size(); })},
        {"System.dat ini entries", 568, IniRows().size(),
         System(&E::iniEntries, [](const cEdSystem& s) { return s.m_IniEntries.size(); })},
        {"PrjOption.dat block flags", 92, GroupCount(kPaletteBlocks), OptionFlags(kPaletteBlocks)},
        {"PrjOption.dat chara flags", 210, GroupCount(kPaletteCharas), OptionFlags(kPaletteCharas)},
        {"PrjOption.dat item flags", 88, GroupCount(kPaletteItems), OptionFlags(kPaletteItems)},
        {"stage clear parameters", 145, count(kCmdStageClear), CommandParams(kCmdStageClear)},
        {"BGM parameters", 166, count(kCmdPlayBgm), CommandParams(kCmdPlayBgm)},
        {"target parameters", 189, count(kCmdSetTarget), CommandParams(kCmdSetTarget)},
        {"character effect parameters", 195, count(kCmdRunCharaEffect), CommandParams(kCmdRunCharaEffect)},
        {"screen effect parameters", 195, count(kCmdRunScreenEffect), CommandParams(kCmdRunScreenEffect)},
        {"summon parameters", 203, count(kCmdSummonChara), CommandParams(kCmdSummonChara)},
        {"flow operation parameters", 203, count(kCmdFlowOp), CommandParams(kCmdFlowOp)},
        {"picture parameters", 547, count(kCmdShowPicture), CommandParams(kCmdShowPicture)},
        {"message parameters", 556, count(kCmdMessage), CommandParams(kCmdMessage)},
    };
    for (const cOldTable& t : tables) {
        SCOPED_TRACE(t.table);
        // The two calls sit on either side of the boundary. For the BGM parameters, version 165
        // must load with the list cut to its count, while the same surplus in version 166 must be
        // refused.
        EXPECT_EQ(t.load(t.settledSince - 1), t.size);
        EXPECT_FALSE(t.load(t.settledSince).has_value());
    }
}

}  // namespace
