/*
 * Derives a name from a file path; FollowFileName replaces the caller's name only when the flag is
 * set and the path yields one.
 */
#include "database/NameFromFile.h"

#include "persist/Path.h"
#include "text/Sjis.h"

std::optional<std::string> NameFromFile(std::string_view path) {
    auto name = ReplaceExtension(StripDirectory(path), nullptr);
    if (name) name->resize(text::SjisCutLength(*name, kDbNameBytes));
    return name;
}

void FollowFileName(std::string& name, uint32_t nameFromFile, std::string_view path) {
    if (!nameFromFile) return;
    if (auto fromFile = NameFromFile(path)) name = *fromFile;
}
