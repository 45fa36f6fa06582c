#pragma once
// A fresh folder holding the starter project, made the working folder and
// loaded with its pictures, with a headless shell installed; everything is
// put back when it goes.
#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "starter/StarterProject.h"
#include "ui/canvas/PictureCache.h"

namespace uitest {

class cStarterFolder {
public:
    // False when the project could not be made or read.
    bool Open(platform::cHeadlessShell& shell) {
        m_InstalledShell.emplace(shell);
        m_Previous = QDir::currentPath();
        if (!QDir::setCurrent(m_Folder.path())) return false;
        SetDataVersion(kDataVersion, 0);
        g_Project.Reset();
        CreateProjectFolders();
        if (!LoadProject() || !WriteStarterProject().empty() || !LoadProjectPictures()) return false;
        ui::g_PictureCache.Reload();
        return true;
    }
    // Open, with the starter project's sample stage as the current stage.
    bool OpenWithStage(platform::cHeadlessShell& shell) {
        if (!Open(shell)) return false;
        ReopenLastStage(StarterStagePath());
        return g_Project.m_bStageOpen;
    }
    ~cStarterFolder() {
        if (m_Previous.isEmpty()) return;
        ui::g_PictureCache.Reload(cEditorPictures());
        QDir::setCurrent(m_Previous);
    }
    // A file of the project, for the file dialogs.
    std::string Path(const char* relative) const { return QDir(m_Folder.path()).filePath(relative).toStdString(); }

private:
    QTemporaryDir m_Folder;
    QString m_Previous;
    std::optional<platform::cInstalled<platform::cShell>> m_InstalledShell;
};

}  // namespace uitest
