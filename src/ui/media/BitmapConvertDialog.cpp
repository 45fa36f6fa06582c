/*
 * Collects bitmap paths and conversion settings and hands both to the converter. The buttons run
 * their methods through m_Guard. The list widget shows the paths as text while m_Inputs keeps them
 * in the form the converter takes, so the two must be filled and emptied together. A change on the
 * settings page goes into the editor configuration at once.
 */
#include "ui/media/BitmapConvertDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Project.h"
#include "media/BitmapConvertRows.h"
#include "ui/controls/ValueBox.h"
#include "ui/media/PaletteColour.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SjisText.h"
#include "ui/platform/WindowRegistry.h"

namespace ui {
namespace {

// The wait cursor for as long as it lives, however the work ends.
class cWaitCursor {
public:
    cWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~cWaitCursor() { End(); }
    cWaitCursor(const cWaitCursor&) = delete;
    cWaitCursor& operator=(const cWaitCursor&) = delete;
    // Override cursors form a stack, so each one set needs exactly one restore. The flag lets End
    // run early and again from the destructor without removing a cursor set by other code.
    void End() {
        if (m_bOn) QApplication::restoreOverrideCursor();
        m_bOn = false;
    }

private:
    bool m_bOn = true;
};

}  // namespace

cBitmapConvertDialog::cBitmapConvertDialog(QWidget* parent)
    : QDialog(parent),
      m_Settings(BitmapConvertSettingsOf(g_Project.m_EditConfig)),
      m_List(new QListWidget(this)),
      m_Add(new QPushButton(Text("リストへ追加"), this)),
      m_Clear(new QPushButton(Text("リストのクリア"), this)),
      m_Page(new cRowsPage<cBitmapConvertSettings>(BitmapConvertRows(), m_Settings, this)),
      m_Convert(new QPushButton(Text("変換！！"), this)) {
    setWindowTitle(Text("ビットマップ変換ツール"));
    // The list is display only: entries cannot be picked out, and clearing removes them all.
    m_List->setSelectionMode(QAbstractItemView::NoSelection);
    m_List->setMinimumSize(360, 140);
    // Every number here is a colour number of the project palette.
    for (std::string_view row : kBitmapColourRows) m_Page->AddSwatch(row, ProjectPaletteColour);

    auto* inputs = new QGroupBox(Text("入力ファイル"), this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->addWidget(m_List);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_Add);
    listButtons->addWidget(m_Clear);
    listButtons->addStretch(1);
    inputsLayout->addLayout(listButtons);

    auto* convertLine = new QHBoxLayout;
    convertLine->addStretch(1);
    m_Convert->setDefault(true);
    convertLine->addWidget(m_Convert);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs, 1);
    layout->addWidget(m_Page);
    layout->addLayout(convertLine);

    connect(m_Add, &QPushButton::clicked, this, [this] { m_Guard.Run([this] { AddInputs(); }); });
    connect(m_Clear, &QPushButton::clicked, this, [this] { m_Guard.Run([this] { ClearInputs(); }); });
    connect(m_Convert, &QPushButton::clicked, this, [this] { m_Guard.Run([this] { Convert(); }); });
    // The settings live in the editor configuration, so they outlast the dialog.
    connect(m_Page, &cRowsPageBase::changed, this,
            [this] { StoreBitmapConvertSettings(m_Settings, g_Project.m_EditConfig); });
}

void cBitmapConvertDialog::AddInputs() {
    // New paths are appended without a check for duplicates, so a file chosen twice is listed
    // twice.
    for (std::string& path : ChooseBitmapInputs()) {
        // The text is made before the move below, which leaves `path` with unspecified contents.
        m_List->addItem(FromSjis(path));
        m_Inputs.push_back(std::move(path));
    }
}

void cBitmapConvertDialog::ClearInputs() {
    m_List->clear();
    m_Inputs.clear();
}

void cBitmapConvertDialog::Convert() {
    if (m_Inputs.empty()) return;
    cWaitCursor wait;
    // The callback can end the wait cursor before the conversion returns; otherwise the destructor
    // does. It refers to a local object, so it must not be kept beyond this call.
    RunBitmapConversion(m_Inputs, m_Settings, g_Project.m_Pictures.m_Palettes, AsWindowRef(this),
                        [&wait] { wait.End(); });
}

void ShowBitmapConvertTool(QWidget* owner) {
    // A new dialog each time: the input list starts empty, while the settings come back from the
    // configuration.
    cBitmapConvertDialog dialog(owner);
    RunModal(dialog, kDisableOthers);
}

}  // namespace ui
