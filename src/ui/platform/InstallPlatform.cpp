#include "ui/platform/InstallPlatform.h"

#include <memory>

#include "ui/platform/QtShell.h"
#include "ui/platform/SdlSound.h"

namespace ui {
namespace {

std::unique_ptr<cQtShell> g_pQtShell;
std::unique_ptr<cSdlSound> g_pSdlSound;

}  // namespace

void InstallPlatform() {
    UninstallPlatform();
    g_pQtShell = std::make_unique<cQtShell>();
    g_pSdlSound = std::make_unique<cSdlSound>();
    platform::SetShell(g_pQtShell.get());
    platform::SetSound(g_pSdlSound.get());
}

void UninstallPlatform() {
    platform::SetShell(nullptr);
    platform::SetSound(nullptr);
    g_pQtShell.reset();
    g_pSdlSound.reset();
}

cQtShell* InstalledShell() { return g_pQtShell.get(); }

}  // namespace ui
