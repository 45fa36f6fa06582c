#pragma once
// The dialog "アニメパターン": the frames of one anime, the selected frame's
// "コマ", "表示時間(1/10s)" and "コマンドを実行する" (Anime.dat entries only),
// and the anime's preview playing the frames as they stand.
#include <QDialog>
#include <memory>

#include "database/AnimeRecords.h"

namespace ui {

class cAnimePreviewBox;
class cRecordList;
class cRowListFrame;
class cRowsPageBase;
template <class T>
class cListRows;

class cAnimePatternDialog : public QDialog {
    Q_OBJECT
public:
    // Edits a copy of `anime`; `allowRunCommand` for an Anime.dat entry.
    cAnimePatternDialog(QWidget* parent, const cEdAnime& anime, bool allowRunCommand);
    ~cAnimePatternDialog() override;

    const cEdAnime& Anime() const { return m_Anime; }
    cRecordList* Frames() const;
    cRowsPageBase* Rows() const;
    cAnimePreviewBox* Preview() const { return m_Preview; }

private:
    cEdAnime m_Anime;
    cRowListFrame* m_Frames;
    cAnimePreviewBox* m_Preview;
    std::unique_ptr<cListRows<cEdAnimeFrame>> m_Selected;
};

// Runs the dialog on `anime`; true when OK stored the edited frames.
bool EditAnimePattern(QWidget* parent, cEdAnime& anime, bool allowRunCommand);

}  // namespace ui
