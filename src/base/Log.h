#pragma once
// The report log (always on, recreated at every start) and the debug log
// (switched off in this system). Each write opens, appends and closes the file.
#include <cstdarg>
#include <string>

#define QV_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// Formatted text cut to the 1023 bytes of a message buffer, never inside a
// double-byte character.
std::string FormatMessageText(const char* format, va_list args);
std::string FormatMessageTextf(const char* format, ...) QV_PRINTF(1, 2);

// `path` is native; 1 when the file was created.
int CreateReportLog(const std::string& path);
const std::string& ReportLogPath();
int ReportLog(const char* format, ...) QV_PRINTF(1, 2);
int ReportLogEcho(const char* format, ...) QV_PRINTF(1, 2);
int WriteSystemReport();

void SetDebugLog(int on, const std::string& fileName);
bool DebugLogOn();
void DebugLog(const std::string& text);
void DebugLogf(const char* format, ...) QV_PRINTF(1, 2);

// The text of a vector index error: "err V[index] ( size , element size )".
std::string VectorIndexErrorText(long long index, std::size_t size, std::size_t elementSize);

// "err V[%d] ( %d , %d )" or "err L[%d] ( %d , %d )": to both logs.
void ReportIndexError(const char* format, int index, int size, int elementSize);
