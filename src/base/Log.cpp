/*
 * Formats messages and appends them to the report log and the debug log. CreateReportLog empties
 * its file and sets g_ReportPath; until then report lines are dropped and the calls return 0. The
 * debug file is created by the first DebugLog made while the switch is on. Both logs go through
 * AppendLine, which closes the file after each line, so earlier lines survive if the editor dies.
 */
#include "base/Log.h"

#include <cstdio>
#include <vector>

#include "text/Sjis.h"

namespace {

// Counts the terminating zero, so 1023 bytes of text remain.
constexpr std::size_t kMessageBuffer = 1024;

std::string g_ReportPath;
int g_DebugOn = 0;
std::string g_DebugPath = "EC_Editor.txt";
bool g_DebugCreated = false;

std::string FormatFull(const char* format, va_list args) {
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real pass.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers an empty result as well as a formatting error; both give an empty string.
    if (needed <= 0) return {};
    // One more byte for the terminating zero: "abc" measures 3 and needs a buffer of 4, of which 3
    // go into the string.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

// Opens an existing log at its end; the log must have been created first.
int AppendLine(const std::string& path, const std::string& line) {
    if (path.empty()) return 0;
    // This mode fails on a missing file, where an append mode would create it.
    FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
    return 1;
}

}  // namespace

std::string FormatMessageText(const char* format, va_list args) {
    std::string text = FormatFull(format, args);
    text.resize(text::SjisCutLength(text, kMessageBuffer - 1));
    return text;
}

std::string FormatMessageTextf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    return text;
}

int CreateReportLog(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fclose(f);
    // Set only after the file was created, so a failure keeps the former path.
    g_ReportPath = path;
    return 1;
}

const std::string& ReportLogPath() { return g_ReportPath; }

int ReportLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatFull(format, args);
    va_end(args);
    return AppendLine(g_ReportPath, text);
}

// Unlike ReportLog, the text is cut to the message buffer's length. The result speaks for the
// report log only, not for the debug log.
int ReportLogEcho(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    int result = AppendLine(g_ReportPath, text);
    DebugLog(text);
    return result;
}

bool DebugLogOn() { return g_DebugOn != 0; }

void SetDebugLog(int on, const std::string& fileName) {
    g_DebugOn = on;
    g_DebugPath = fileName;
}

void DebugLog(const std::string& text) {
    if (!g_DebugOn) return;
    if (!g_DebugCreated) {
        FILE* f = std::fopen(g_DebugPath.c_str(), "wb");
        if (!f) return;
        std::fclose(f);
        // From here on lines are appended; without the flag each call would empty the file again.
        // A failed creation leaves it unset, so the next call tries again.
        g_DebugCreated = true;
    }
    AppendLine(g_DebugPath, text);
}

void DebugLogf(const char* format, ...) {
    // Tested here as well as in DebugLog, so nothing is formatted while the log is off.
    if (!g_DebugOn) return;
    va_list args;
    va_start(args, format);
    std::string text = FormatFull(format, args);
    va_end(args);
    DebugLog(text);
}

std::string VectorIndexErrorText(long long index, std::size_t size, std::size_t elementSize) {
    char text[96];
    std::snprintf(text, sizeof text, "err V[%lld] ( %zu , %zu )", index, size, elementSize);
    return text;
}

// The format must take exactly three ints, in the order index, size, element size.
void ReportIndexError(const char* format, int index, int size, int elementSize) {
    char text[128];
    std::snprintf(text, sizeof text, format, index, size, elementSize);
    DebugLog(text);
    AppendLine(g_ReportPath, text);
}
