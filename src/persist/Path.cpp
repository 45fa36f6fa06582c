/*
 * Translates between stored paths and native ones, and takes stored paths apart. NativePath is the
 * way to the disk: it resolves a stored path component by component against what the folders
 * really contain, and the directory searches here open their folder through it. Names found there
 * come back through StoredPath, which drops those CP932 cannot hold. Separator searches step by
 * whole characters, because the second byte of a double-byte character can equal '\'.
 */
#include "persist/Path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/Ascii.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

namespace {

// The entry of `dir` whose name matches `name` ignoring ASCII case.
std::optional<std::string> FindNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // An empty path cannot be opened as a directory, so the first component of a relative path is
    // looked up in ".".
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    if (ec) return std::nullopt;
    for (const auto& entry : it) {
        std::string candidate = entry.path().filename().string();
        if (text::EqualNoCaseAscii(candidate, name)) return candidate;
    }
    return std::nullopt;
}

// Looks at the entry itself and does not follow links, so a link whose target is gone still counts
// as existing.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec)) && !ec;
}

// Positions of the '\' separators that are not trail bytes of double-byte characters.
std::size_t LastSeparator(std::string_view path) {
    // In "data\表.dat" the character 表 is the bytes 95 5C at positions 5 and 6. Stepping by
    // characters goes from 5 to 7 and leaves the answer at 4, where a byte search would give 6.
    std::size_t last = std::string_view::npos;
    for (std::size_t pos = 0; pos < path.size(); pos += text::SjisCharLength(path, pos)) {
        if (path[pos] == '\\') last = pos;
    }
    return last;
}

// Empty parts are dropped, so a leading root and doubled separators vanish: "\a\\b" gives "a" and
// "b".
std::vector<std::string> SplitStored(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (std::size_t pos = 0; pos < path.size();) {
        std::size_t len = text::SjisCharLength(path, pos);
        if (len == 1 && (path[pos] == '\\' || path[pos] == '/')) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.append(path.substr(pos, len));
        }
        pos += len;
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

std::string CurrentDirectoryStored() {
    auto stored = StoredPath(fs::current_path().string());
    return stored ? *stored : std::string();
}

}  // namespace

std::string NativePath(std::string_view stored) {
    std::string utf8 = text::SjisToUtf8(stored);
    // Replaced only after the conversion: in UTF-8 a '\' byte is never part of a longer character,
    // while in Shift-JIS it can be.
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    if (utf8.empty()) return utf8;

    fs::path given(utf8);
    fs::path result = given.root_path();
    for (const fs::path& part : given.relative_path()) {
        std::string name = part.string();
        // A trailing separator yields an empty last part, which is dropped.
        if (name.empty()) continue;
        fs::path exact = result / part;
        // The exact name wins over one that differs in case. "." and ".." are taken as they are,
        // since a directory listing does not contain them.
        if (name == "." || name == ".." || Exists(exact)) {
            result = exact;
        } else if (auto match = FindNoCase(result, name)) {
            result /= *match;
        } else {
            // Nothing matches, so the name is kept as given; this lets a caller name a file or
            // folder it is about to create.
            result = exact;
        }
    }
    return result.string();
}

std::optional<std::string> StoredPath(std::string_view native) {
    auto sjis = text::Utf8ToSjis(native);
    if (!sjis) return std::nullopt;
    // '/' never occurs as a trail byte, so a plain replacement is safe here.
    std::replace(sjis->begin(), sjis->end(), '/', '\\');
    return sjis;
}

bool IsAbsolutePath(std::string_view stored) {
    if (stored.empty()) return false;
    if (stored[0] == '\\' || stored[0] == '/') return true;
    // A drive letter is enough: "C:x" counts as absolute even without a separator after the colon.
    return stored.size() >= 2 && stored[1] == ':';
}

std::optional<std::string> ReplaceExtension(std::string_view path, const char* extension) {
    // '.' is 2E, below the range of trail bytes, which starts at 40, so a byte search cannot hit
    // half a character. For "data\a.dat", the extension "stg4" gives "data\a.stg4" and null gives
    // "data\a".
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string result(path.substr(0, extension ? dot + 1 : dot));
    if (extension) result += extension;
    return result;
}

std::string MakeFullPath(std::string_view path) {
    if (IsAbsolutePath(path)) return std::string(path);
    std::string full = CurrentDirectoryStored();
    if (full.empty() || full.back() != '\\') full += '\\';
    // Leading ".\" pairs are dropped, so "a" and ".\.\a" give the same full path; a leading "..\"
    // stays in the result unresolved.
    std::string_view rest = path;
    while (rest.starts_with(".\\")) rest.remove_prefix(2);
    return full + std::string(rest);
}

std::optional<std::string> MakeRelativePath(std::string_view path) {
    if (!IsAbsolutePath(path)) return std::string(path);
    if (path.size() >= 2 && path[1] == ':') return std::nullopt;  // a drive this system does not have
    std::vector<std::string> base = SplitStored(CurrentDirectoryStored());
    std::vector<std::string> target = SplitStored(path);
    std::size_t common = 0;
    while (common < base.size() && common < target.size() && text::EqualNoCaseAscii(base[common], target[common])) ++common;

    // With the current directory \home\p, "\home\p\data\x" shares both parts and becomes
    // ".\data\x". "\home\q\x" shares one part, so the result starts empty, gains one ".." for "p"
    // and ends as "..\q\x".
    std::string result = common == base.size() ? "." : "";
    for (std::size_t i = common; i < base.size(); ++i) result += result.empty() ? ".." : "\\..";
    for (std::size_t i = common; i < target.size(); ++i) result += "\\" + target[i];
    return result;
}

// Only '\' counts as a separator here; a path with '/' alone comes back whole.
std::string StripDirectory(std::string_view path) {
    std::size_t sep = LastSeparator(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string FileExtension(std::string_view path) {
    std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

void ListFiles(std::string_view folder, std::string_view extension, std::vector<std::string>& out) {
    std::error_code ec;
    fs::directory_iterator it(NativePath(folder), ec);
    if (ec) return;
    std::vector<std::string> found;
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        auto name = StoredPath(entry.path().filename().string());
        // FileExtension gives an empty text both for "a" and for "a.", so the search for '.' keeps
        // names without one out of the list.
        if (name && text::EqualNoCaseAscii(FileExtension(*name), extension) && name->find('.') != std::string::npos) {
            found.push_back(std::string(folder) + "\\" + *name);
        }
    }
    // Directory order is unspecified. Only the new names are sorted, and what the caller already
    // had in the list stays in front.
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
}

std::optional<std::string> FindNewestVersionFile(std::string_view path, const char* extension) {
    auto base = ReplaceExtension(path, extension);
    if (!base) return std::nullopt;
    // One look at the folder instead of a thousand probes: the highest suffix
    // "_NNN" on a file named like the base wins.
    std::size_t sep = LastSeparator(*base);
    std::string folder = sep == std::string::npos ? std::string() : base->substr(0, sep);
    const std::string baseName = base->substr(sep == std::string::npos ? 0 : sep + 1);
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? std::string(".") : NativePath(folder), ec);
    if (ec) return std::nullopt;
    std::string best;  // "_NNN"; three digits compare as text
    for (const auto& entry : it) {
        auto name = StoredPath(entry.path().filename().string());
        // The exact length leaves four characters after the base name, so suffix[0] below exists.
        if (!name || name->size() != baseName.size() + 4 || !entry.is_regular_file(ec)) continue;
        std::string_view suffix = std::string_view(*name).substr(baseName.size());
        if (!text::EqualNoCaseAscii(name->substr(0, baseName.size()), baseName) || suffix[0] != '_') continue;
        if (!std::all_of(suffix.begin() + 1, suffix.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        // All suffixes have the same width, so text order is number order: "_010" beats "_009".
        if (suffix > best) best = suffix;
    }
    if (best.empty()) return std::nullopt;
    // The base keeps the caller's spelling even if the file on disk differs in case; NativePath
    // finds the real name when the path is used.
    return *base + best;
}
