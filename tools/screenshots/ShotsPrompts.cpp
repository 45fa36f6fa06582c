// The small prompts of the lists: "データ数", "データの移動" and a name typed
// for a variable ("変数名の入力").
#include <QApplication>
#include <QTimer>

#include "Shots.h"
#include "controls/ListCount.h"
#include "text/Sjis.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/RangeMoveDialog.h"
#include "ui/controls/TextInputDialog.h"
#include "ui/platform/SjisText.h"

namespace shots {

// Saves the count, range-move and text prompts in turn, trying each even if an earlier one failed.
// The first two are shown without blocking and saved directly. The text prompt is saved by a timer
// callback that finds it as the active modal window.
bool SavePrompts(QWidget& owner, const QDir& out) {
    ui::cCountDialog count(&owner, ui::FromSjis(ctl::CountDialogCaption()), ctl::RangeFor<int32_t>(1, 999), 12);
    count.show();
    bool ok = Save(count, out, "list-count");
    count.hide();

    ui::cRangeMoveDialog range(&owner, 40);
    range.show();
    ok = Save(range, out, "list-range-move") && ok;
    range.hide();

    // Must be queued before AskText, whose event loop runs the callback; closing the prompt lets
    // that call return.
    QTimer::singleShot(300, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ok = window && Save(*window, out, "variable-name") && ok;
        if (window) window->close();
    });
    ui::AskText(&owner, ui::Text("変数名の入力"), text::Sjis("残りライフ"), ctl::cTextLimits::SingleLine(20, true));
    return ok;
}

}  // namespace shots
