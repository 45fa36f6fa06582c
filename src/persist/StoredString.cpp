/*
 * Reads and writes text behind a length that counts the closing NUL: "abc" is stored as 4 and four
 * bytes.
 */
#include "persist/StoredString.h"

#include <cstring>

#include "persist/ByteStream.h"
#include "persist/DataVersion.h"

bool ReadStoredString(cReader& in, std::string& s) {
    uint32_t length = in.U32();
    if (!in.Ok()) return false;
    if (length == 0) {
        // The length is already consumed, so its size is taken off again to name the byte where it
        // starts.
        in.FailAt(in.Position() - sizeof length, "a text of length 0, which no text has");
        return false;
    }
    if (length == 1) {  // empty: no bytes follow
        s.clear();
        return true;
    }
    // Tested before the resize, so a damaged length never asks for more memory than the file has
    // bytes.
    if (length > in.Remaining()) {
        in.FailAt(in.Position() - sizeof length, "a text of " + std::to_string(length) + " bytes where only " +
                                                     std::to_string(in.Remaining()) + " bytes are left in the file");
        return false;
    }
    s.resize(length);
    in.Read(s.data(), length);
    // Drops the NUL that was read with the text.
    s.resize(std::strlen(s.c_str()));
    if (g_StripCR) std::erase(s, '\r');
    return true;
}

void WriteStoredString(cWriter& out, std::string& s) {
    s.resize(std::strlen(s.c_str()));
    out.U32(static_cast<uint32_t>(s.size() + 1));
    if (!s.empty()) out.Write(s.c_str(), s.size() + 1);
}
