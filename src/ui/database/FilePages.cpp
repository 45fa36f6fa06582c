/*
 * Adds to the database pages what their rows do not offer: lists of positions and frames,
 * previews, a colour swatch and play buttons. Each function places its widget or handler through
 * the page's rows. Those that display something also run once at the start and again on the page's
 * signals, reading page.Record() afresh each time.
 */
#include "ui/database/FilePages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <memory>

#include "database/FrameRows.h"
#include "database/SwordPosRows.h"
#include "media/SoundPreview.h"
#include "ui/controls/RowsDialog.h"
#include "ui/database/AnimePreviewBox.h"
#include "ui/database/FilePicture.h"
#include "ui/media/PaletteColour.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

constexpr int kCharaBmpPreviewSide = 200;

// A list of the shown record's frames or positions in the slot of `page`,
// edited through the rows dialog `title`.
template <class T, class R>
void AddRecordList(cDbPage<T>& page, std::vector<R> T::*member, typename cDialogEditList<R>::cSetup setup) {
    // The list is bound once to a member of Record() and is only refilled later, so Record() must
    // stay the same object when another entry is selected.
    auto* list = new cDialogEditList<R>(page.Record().*member, std::move(setup));
    list->List()->AskRoomFor(8);
    page.RowsOf()->FillSlot(kDbFramesSlot, list);
    QObject::connect(&page, &cDbPageBase::recordShown, list, [list, &page] {
        list->List()->Refill();
        // The index is -1 when no entry is shown, and there is then no record whose list could be
        // edited.
        list->setEnabled(page.Index() >= 0);
    });
    // Edits in this list bypass the rows, so the page has to be told of them; for an effect this
    // also makes the preview replay.
    QObject::connect(list->List(), &cRecordList::recordsChanged, &page, [&page] { page.RecordChanged(); });
    // The page was built before the connection above existed, so the first state is set by hand.
    list->setEnabled(page.Index() >= 0);
}

}  // namespace

void AddSwordTypeExtras(cDbPage<cEdSwordType>& page) {
    AddRecordList(page, &cEdSwordType::m_Positions,
                  {SwordPosRow, FrameListShape(), Text("ソードの位置"), SwordPosDialogRows, {}});
}

void AddEffectExtras(cDbPage<cEdEffect>& page) {
    AddRecordList(page, &cEdEffect::m_Frames, {EffectFrameRow, FrameListShape(), Text("アニメ"), EffectFrameRows, {}});
    auto* preview = new cAnimePreviewBox(128);
    page.RowsOf()->FillSlot(kDbPreviewSlot, preview);
    // The sheet is read again only when the path changes.
    auto sheet = std::make_shared<std::pair<std::string, QImage>>();
    // Connecting copies the lambda, and the shared pointer lets all copies use one cached sheet.
    // Editing a frame leaves the path equal, so the animation restarts with the image already
    // read.
    const auto replay = [&page, preview, sheet] {
        if (sheet->first != page.Record().m_Path) {
            *sheet = {page.Record().m_Path, FilePicture(page.Record().m_Path)};
        }
        preview->Play(page.Record(), sheet->second);
    };
    // Passing the preview as context ends the connection when that widget is destroyed.
    QObject::connect(&page, &cDbPageBase::recordShown, preview, replay);
    QObject::connect(&page, &cDbPageBase::recordEdited, preview, replay);
    replay();
}

void AddCharaBmpExtras(cDbPage<cEdCharaBmp>& page) {
    // The bitmap and its twin for the other facing, side by side, still.
    auto* pictures = new QWidget;
    auto* layout = new QHBoxLayout(pictures);
    layout->setContentsMargins(0, 0, 0, 0);
    std::array<QLabel*, 2> shown{new QLabel, new QLabel};
    for (QLabel* label : shown) {
        label->setFixedSize(kCharaBmpPreviewSide, kCharaBmpPreviewSide);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(label);
    }
    layout->addStretch();
    page.RowsOf()->FillSlot(kDbPreviewSlot, pictures);
    // Read again only when the file or its strips change.
    auto drawn = std::make_shared<std::pair<std::string, int>>("", 0);
    const auto show = [&page, shown, drawn] {
        const cEdCharaBmp& bmp = page.Record();
        // The key is the path together with the strip width, so an edit that touches neither, such
        // as a new name, returns here without reading the file.
        if (*drawn == std::pair(bmp.m_Path, MirrorStripWidth(bmp))) return;
        *drawn = {bmp.m_Path, MirrorStripWidth(bmp)};
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            // Label 0 gets the bitmap unmirrored, label 1 the twin mirrored in strips.
            const QImage image = FilePicture(bmp.m_Path, mirrored ? MirrorStripWidth(bmp) : 0);
            QPixmap pixmap = QPixmap::fromImage(image);
            // Pictures are only ever shrunk: 400 by 100 becomes 200 by 50, while 64 by 64 stays as
            // it is. A null image has size 0, skips the scaling and leaves the label empty.
            if (image.width() > kCharaBmpPreviewSide || image.height() > kCharaBmpPreviewSide)
                pixmap = pixmap.scaled(kCharaBmpPreviewSide, kCharaBmpPreviewSide, Qt::KeepAspectRatio);
            shown[static_cast<std::size_t>(mirrored)]->setPixmap(pixmap);
        }
    };
    QObject::connect(&page, &cDbPageBase::recordShown, pictures, show);
    QObject::connect(&page, &cDbPageBase::recordEdited, pictures, show);
    show();
}

void AddCharaEffectExtras(cDbPage<cEdCharaEffect>& page) {
    QWidget* swatch = page.RowsOf()->AddSwatch(kDbEffectColourRow, ProjectPaletteColour);
    // Both selecting another entry and editing this one can change whether the record has a colour
    // to show.
    const auto follow = [swatch, &page] { swatch->setVisible(ShowsColourSwatch(page.Record())); };
    QObject::connect(&page, &cDbPageBase::recordShown, swatch, follow);
    QObject::connect(&page, &cDbPageBase::recordEdited, swatch, follow);
    follow();
}

void AddSoundExtras(cDbPage<cEdSound>& page) {
    // The path is read at the press, so the button plays the entry as it is edited now, applied or
    // not.
    page.RowsOf()->OnPress(kDbPlayRow, [&page] { media::PreviewSoundFile(page.Record().m_Path); });
}

void AddBgmExtras(cDbPage<cEdBgm>& page) {
    // The page has no loop box: the music plays once.
    page.RowsOf()->OnPress(kDbPlayRow, [&page] { media::PreviewBgmFile(page.Record().m_Path, false); });
}

}  // namespace ui
