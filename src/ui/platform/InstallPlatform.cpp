/*
 * Owns the one set of Qt and SDL services and ties their installation to its lifetime.
 */
#include "ui/platform/InstallPlatform.h"

#include <memory>

#include "platform/Installed.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SdlSound.h"

namespace ui {
namespace {

// Installed while they live; the headless services are back once they go.
struct cPlatformServices {
    // Members are destroyed in reverse order, so the installers below go before the services they
    // refer to.
    cQtShell shell;
    cSdlSound sound;
    platform::cInstalled<platform::cShell> installedShell{shell};
    platform::cInstalled<platform::cSound> installedSound{sound};
};

std::unique_ptr<cPlatformServices> g_pServices;

}  // namespace

void InstallPlatform() {
    // The old set goes first, or its late teardown could undo the new installation.
    UninstallPlatform();
    g_pServices = std::make_unique<cPlatformServices>();
}

void UninstallPlatform() { g_pServices.reset(); }

cQtShell* InstalledShell() { return g_pServices ? &g_pServices->shell : nullptr; }

cSdlSound* InstalledSound() { return g_pServices ? &g_pServices->sound : nullptr; }

}  // namespace ui
