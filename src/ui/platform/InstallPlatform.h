#pragma once
// Makes the Qt dialogs and the SDL sound output the core's platform services.
// Call once the QApplication exists; UninstallPlatform puts the headless
// services back (before the application object goes, and in tests).
class QWidget;

namespace ui {

class cQtShell;
class cSdlSound;

void InstallPlatform();
void UninstallPlatform();

// The installed shell (for naming the main frame once it exists); null when
// none is installed.
cQtShell* InstalledShell();
// The installed sound output (for the start-up's word on it); null when none is.
cSdlSound* InstalledSound();

// Installed for as long as the object lives.
struct cPlatformScope {
    cPlatformScope() { InstallPlatform(); }
    ~cPlatformScope() { UninstallPlatform(); }
    cPlatformScope(const cPlatformScope&) = delete;
    cPlatformScope& operator=(const cPlatformScope&) = delete;
};

}  // namespace ui
