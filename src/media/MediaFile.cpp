/*
 * Writes a byte buffer to disk in a single call.
 */
#include "media/MediaFile.h"

#include <cstdio>

#include "persist/Path.h"

bool WriteMediaFile(const std::string& stored, const std::vector<char>& bytes) {
    FILE* f = std::fopen(NativePath(stored).c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; it can also report buffered
    // data that did not reach the file.
    return std::fclose(f) == 0 && written;
}
