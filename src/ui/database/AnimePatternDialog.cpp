/*
 * Edits the frames of one anime in a modal dialog that works on its own copy. The frame list and
 * the rows of the selected frame are both bound to the frames of that copy, and the hooks between
 * them replay the preview from the first frame after an edit. EditAnimePattern writes the copy
 * back only after OK, so cancelling leaves the caller's anime untouched.
 */
#include "ui/database/AnimePatternDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "database/DbPageRows.h"
#include "database/FrameRows.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/ListRows.h"
#include "ui/controls/RowListFrame.h"
#include "ui/database/AnimePreviewBox.h"
#include "ui/platform/SjisText.h"

namespace ui {

cAnimePatternDialog::cAnimePatternDialog(QWidget* parent, const cEdAnime& anime, bool allowRunCommand)
    : QDialog(parent), m_Anime(anime), m_Frames(new cRowListFrame(false, false)), m_Preview(new cAnimePreviewBox) {
    setWindowTitle(Text("アニメパターン"));
    m_Frames->List()->Bind<cEdAnimeFrame>(
        m_Anime.m_Frames, [](int, const cEdAnimeFrame& f) { return AnimeFrameRow(f); }, FrameListShape(),
        ctl::eListMode::kInsertDelete);
    m_Frames->List()->AskRoomFor(12);
    const auto replay = [this] { m_Preview->Play(m_Anime); };
    // The first hook, which runs when another frame is shown, stays empty: merely selecting a
    // frame does not restart the preview.
    m_Selected = std::make_unique<cListRows<cEdAnimeFrame>>(
        m_Anime.m_Frames, m_Frames->List(), AnimeFrameRows(), 1,
        cListRows<cEdAnimeFrame>::cHooks{{}, [replay](const QString&) { replay(); }, replay});
    m_Selected->Rows()->AllowRow(kDbRunCommandRow, allowRunCommand);

    auto* right = new QVBoxLayout;
    right->addWidget(m_Selected->Rows());
    right->addWidget(m_Preview, 0, Qt::AlignHCenter);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_Frames, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(OkCancelButtons(this));
    replay();
}

// Defined here because the header only forward-declares cListRows, and the unique_ptr needs the
// complete type to delete it.
cAnimePatternDialog::~cAnimePatternDialog() = default;

cRecordList* cAnimePatternDialog::Frames() const { return m_Frames->List(); }
cRowsPageBase* cAnimePatternDialog::Rows() const { return m_Selected->Rows(); }

bool EditAnimePattern(QWidget* parent, cEdAnime& anime, bool allowRunCommand) {
    cAnimePatternDialog dialog(parent, anime, allowRunCommand);
    if (dialog.exec() != QDialog::Accepted) return false;
    anime = dialog.Anime();
    return true;
}

}  // namespace ui
