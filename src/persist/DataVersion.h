#pragma once
#include <cstdint>

// The data version written at the head of every file.
inline constexpr int32_t kDataVersion = 576;

extern int32_t g_SaveVersion;   // version every file is written in
extern uint32_t g_LoadVersion;  // version word of the file being (last) read
extern int g_StripCR;           // remove CR bytes from strings read

void SetDataVersion(int32_t version, int stripCR);

// Version of the file being read, as RegisterFields and migration rules compare it.
// A huge version word still means "newer than every threshold".
inline int LoadVersion() {
    return g_LoadVersion > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(g_LoadVersion);
}
