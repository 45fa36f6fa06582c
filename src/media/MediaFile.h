#pragma once
// Writing a generated media file (picture or sound) in one piece.
#include <string>
#include <vector>

// Writes `bytes` to the stored-form path, replacing the file; false when it
// cannot be written completely.
bool WriteMediaFile(const std::string& stored, const std::vector<char>& bytes);
