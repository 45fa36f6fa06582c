// The command chooser and command dialogs of three families, and the code dialog.
#include <QDir>
#include <QWidget>

#include "Shots.h"
#include "flow/CommandDefaults.h"
#include "flow/CommandRecord.h"
#include "flow/MoveRecord.h"
#include "flow/ShotRecord.h"
#include "text/Sjis.h"
#include "ui/flow/CommandChooser.h"
#include "ui/flow/CommandDialog.h"

namespace shots {
namespace {

// The dialog lives only for this call: it is shown without waiting for an answer, photographed and
// destroyed on return.
bool SaveDialog(QWidget& parent, const cEdCommand& command, const QDir& out, const char* name) {
    ui::cCommandDialog dialog(&parent, command, cCommandListContext{command.m_Host, false}, false);
    dialog.show();
    return Save(dialog, out, name);
}

}  // namespace

bool SaveCommandDialogs(QWidget& parent, const QDir& out) {
    ui::cCommandChooser chooser(&parent, kHostFlow);
    chooser.show();
    bool ok = Save(chooser, out, "command-chooser");
    // Hidden once photographed, since the chooser object itself lives until the function ends.
    chooser.hide();

    cEdCommand move = cmd::NewCommand(kHostFlow, kCmdStraightMove);
    // The new command must already hold its move record, as m_Move is used here without a check.
    // The shot command below depends on m_Shot in the same way.
    move.m_Move->m_SpeedType = 2;  // speed and distance: the ratio lines show
    move.m_Move->m_Speed = 32;
    move.m_Move->m_Distance = 2;
    // After a failure the && skips the remaining dialogs, so the first picture that cannot be
    // written ends the series and the function returns false.
    ok = ok && SaveDialog(parent, move, out, "command-straight-move");

    cEdCommand shot = cmd::NewCommand(kHostFlow, kCmdShot);
    shot.m_Shot->m_Formation = 3;  // "落雷": all three parameters in use
    shot.m_Shot->m_FormParam[0] = 2;
    shot.m_Shot->m_FormParam[1] = 3;
    shot.m_Shot->m_FormParam[2] = 1;
    shot.m_Shot->m_Count = 3;
    shot.m_Shot->m_Graphic = 5;
    ok = ok && SaveDialog(parent, shot, out, "command-shot");

    cEdCommand message = cmd::NewCommand(kHostFlow, kCmdMessage);
    message.m_Text = text::Sjis("ようこそ、勇者よ！\r\nコインを #C1. 枚集めた。");
    ok = ok && SaveDialog(parent, message, out, "command-message");

    // Shown with the defaults from NewCommand, unlike the other commands here.
    cEdCommand status = cmd::NewCommand(kHostFlow, kCmdStatusOp);
    ok = ok && SaveDialog(parent, status, out, "command-status-operation");

    cEdCommand code = cmd::NewCommand(kHostFlow, kCmdRunCode);
    code.m_Text = "sys.time = tg.v3";
    return ok && SaveDialog(parent, code, out, "command-code");
}

}  // namespace shots
