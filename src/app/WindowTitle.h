#pragma once
// The title of the editor's window: the program's name, then the stage file
// being edited. Shift-JIS, like the path it shows.
#include <string>

std::string MainWindowTitle(const std::string& stagePath);
