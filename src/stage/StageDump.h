#pragma once
// The readable dump of a stage file, written while the file is read so that
// a stage of any size is dumped in little memory.
#include <string>

#include "persist/JsonWriter.h"

// The same JSON as DumpRecord of the loaded stage. False when the file cannot
// be read or is damaged (LastLoadError says why); the damage can be found
// after part of the dump is written.
bool DumpStageFile(const std::string& path, cJsonWriter& out);
