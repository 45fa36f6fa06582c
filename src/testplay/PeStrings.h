#pragma once
// Reads one string of a Windows executable's string table, without loading
// the program: the file is only ever read within its own bounds, so a
// damaged or foreign file simply has no such string.
#include <optional>
#include <string>

// String `id` of the executable at `nativePath` as UTF-16 code units; nothing
// when the file is not a Windows executable, has no such string, or the entry
// is empty. A Japanese table is preferred when the string exists in several
// languages, otherwise the first one the file lists.
std::optional<std::u16string> LoadStringResource(const std::string& nativePath, unsigned id);
