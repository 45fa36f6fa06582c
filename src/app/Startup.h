#pragma once
// The editor's start-up up to the main frame, and its shutdown. The window
// side runs them around its own steps (single instance, the main frame) so
// that the order and every message can be checked without a window.
#include "platform/Shell.h"

// Set once the main frame stands: shutdown saves the editor configuration
// only after a complete start.
extern bool g_StartupDone;

namespace startup {

inline constexpr const char* kReportLogName = "Report_Editor.txt";

// The report log in the project folder (the current directory), with the
// version line and the system report; false when it cannot be created (the
// editor then ends without a message).
bool OpenReportLog();

// Data version, default data, folders, editor configuration, project (with
// its pictures), last stage. False ends start-up; every message has been shown.
bool InitApplication(platform::WindowRef owner);

// Saves what belongs to the exit; call once, after the main frame is gone.
void ShutdownApplication();

}  // namespace startup
