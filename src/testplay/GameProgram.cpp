/*
 * Chooses the program either by searching the current folder's exe files for the marker string or
 * by taking the configured path.
 */
#include "testplay/GameProgram.h"

#include <filesystem>
#include <vector>

#include "persist/Path.h"
#include "settings/ProjectOption.h"
#include "testplay/PeStrings.h"

std::optional<std::string> FindGameProgram(const cEdProjectOption& options) {
    if (options.m_AutoProgram) {
        std::vector<std::string> programs;
        ListFiles(".", "exe", programs);
        for (const std::string& program : programs) {
            if (LoadStringResource(NativePath(program), 1) == u"GAME") return StripDirectory(program);
        }
        return std::nullopt;
    }
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (options.m_ProgramPath.empty() || !std::filesystem::is_regular_file(NativePath(options.m_ProgramPath), ec)) {
        return std::nullopt;
    }
    return options.m_ProgramPath;
}
