/*
 * Holds global version and CR settings; SetDataVersion leaves the load version untouched.
 */
#include "persist/DataVersion.h"

int32_t g_SaveVersion = kDataVersion;
uint32_t g_LoadVersion = kDataVersion;
int g_StripCR = 0;

void SetDataVersion(int32_t version, int stripCR) {
    g_SaveVersion = version;
    g_StripCR = stripCR;
}
