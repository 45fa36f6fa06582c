#pragma once
// "ファイル名と同じ": records that point to a file can take their name from it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes a database name may hold (the name edit accepts no more).
inline constexpr std::size_t kDbNameBytes = 12;

// The file name of `path` without folder and extension (cut at its last '.'),
// shortened to kDbNameBytes without splitting a double-byte character.
// Nothing when the file name has no '.'.
std::optional<std::string> NameFromFile(std::string_view path);

// While `nameFromFile` is set, the name follows the path; a file name without
// a '.' leaves the name as it is.
void FollowFileName(std::string& name, uint32_t nameFromFile, std::string_view path);
