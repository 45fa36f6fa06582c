// The flow editor in its window "フローデータ" with a few flows, and the
// condition and key-condition dialogs.
#include <QApplication>
#include <QTimer>

#include "Shots.h"
#include "flow/CommandDefaults.h"
#include "flow/CondEdit.h"
#include "flow/FlowEdit.h"
#include "flow/KeyCondEdit.h"
#include "ui/flow/CondDialog.h"
#include "ui/flow/FlowPage.h"
#include "ui/flow/KeyCondDialog.h"

namespace shots {
namespace {

// Builds three sample flows and saves pictures of the flow editor, the condition dialog and the
// key-condition dialog. The sample builders feed both the editor and the dialogs, so a dialog
// shows the same condition or keys as the first flow. The editor is captured from a timer while
// its modal window is open, whereas the dialogs are shown, saved and hidden directly. A failed
// picture makes the result false but doesn't stop the later ones.
cEdCond HpCondition() {
    cEdCond c = cond::NewCond(kCondStatus);
    cond::ChangeField(c, cond::eCondField::kStatus, kStatusHP);
    cond::ChangeField(c, cond::eCondField::kPercent, 1);
    cond::ChangeField(c, cond::eCondField::kValue, 50);
    cond::ChangeField(c, cond::eCondField::kOp, 3);
    return c;
}

cEdKeyCond KeysZAndRight() {
    cEdKeyCond k = keycond::NewKeyCond();
    k.m_Keys[2] = kKeyPressed;
    k.m_Keys[11] = kKeyPressed;
    keycond::ChangeAnyLength(k, true);
    return k;
}

std::vector<cEdFlow> SampleFlows() {
    std::vector<cEdFlow> flows(3);
    flows[0].m_ID = 1;
    flows[0].m_Conds = {HpCondition(), cond::NewCond(kCondDistance)};
    flows[0].m_KeyConds = {KeysZAndRight()};
    for (int kind : {kCmdStraightMove, kCmdWait, kCmdJump, kCmdShot}) {
        flows[0].m_Commands.push_back(cmd::NewCommand(kHostFlow, kind));
    }
    flows[1].SetTiming(kTimingBeforeStageStart);
    flows[1].m_Commands.push_back(cmd::NewCommand(kHostFlow, kCmdWait));
    flows[2].m_Group = 2;
    flows[2].m_Conds = {cond::NewCond(kCondCommonVar)};
    return flows;
}

}  // namespace

bool SaveFlowShots(QWidget& owner, const QDir& out) {
    bool ok = true;
    std::vector<cEdFlow> flows = SampleFlows();
    // Queued before the editor opens, because the callback has to run inside that window's event
    // loop. Closing the window there hands control back here, and no modal window counts as
    // failure.
    QTimer::singleShot(300, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ok = window && Save(*window, out, "flow-editor");
        if (window) window->close();
    });
    ui::EditFlowsWindow(&owner, flows, {});

    cEdCond c = HpCondition();
    ui::cCondDialog condDialog(c, eCondOwner::kFlow, &owner);
    condDialog.show();
    // Save stands left of the && so that it still runs after an earlier failure.
    ok = Save(condDialog, out, "flow-condition-status") && ok;
    condDialog.hide();

    cEdKeyCond k = KeysZAndRight();
    ui::cKeyCondDialog keyDialog(k, &owner);
    keyDialog.show();
    ok = Save(keyDialog, out, "flow-key-condition") && ok;
    return ok;
}

}  // namespace shots
