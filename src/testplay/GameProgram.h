#pragma once
// Which program a test play starts.
#include <optional>
#include <string>

class cEdProjectOption;

// The game program as a path relative to the project folder (stored form):
// with automatic detection, the first "*.exe" in name order whose string 1
// reads exactly "GAME"; otherwise the configured program when it exists.
std::optional<std::string> FindGameProgram(const cEdProjectOption& options);
