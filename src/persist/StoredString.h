#pragma once
// The string form of every data file: u32 length + 1, then the text and its
// NUL; 1 alone for an empty string. Used by record streams and string vectors.
#include <string>

class cReader;
class cWriter;

// Reads one string; the text ends at its first NUL, and CR bytes are removed
// when g_StripCR is on. A length of 0 or one that runs past the end of the
// file marks the stream damaged and leaves `s` as it was.
bool ReadStoredString(cReader& in, std::string& s);

// Writes one string. The text is first cut at its first NUL (the member keeps
// the cut text), so what is written is what a reader gets back.
void WriteStoredString(cWriter& out, std::string& s);
