// The canvas's context menu while the event palette is active.
#include "worldmap/WorldMapEditState.h"

cEventMenuState cWorldMapEditState::MenuState() const {
    return {Map().EventAt(m_MenuCell.x, m_MenuCell.y) != nullptr, m_Clipboard.has_value()};
}

void cWorldMapEditState::MenuEdit() { EditEventAt(m_MenuCell); }

void cWorldMapEditState::MenuCut() {
    cEdWorldEvent* target = Map().EventAt(m_MenuCell.x, m_MenuCell.y);
    if (!target) return;
    // Copied first, because the removal below leaves target pointing at an event that is no longer
    // there.
    m_Clipboard = *target;
    RecordStep();
    // RemoveEvent takes out just this one event, whereas MenuDelete clears the whole cell.
    Map().RemoveEvent(Map().EventAt(m_MenuCell.x, m_MenuCell.y));
    Changed();
}

void cWorldMapEditState::MenuCopy() {
    if (const cEdWorldEvent* target = Map().EventAt(m_MenuCell.x, m_MenuCell.y)) m_Clipboard = *target;
}

void cWorldMapEditState::MenuPaste() {
    // Place receives its own copy, so the clipboard can be pasted again.
    if (m_Clipboard) Place(*m_Clipboard, m_MenuCell);
}

void cWorldMapEditState::MenuNew() { EditThenPlace(cEdWorldEvent(), m_MenuCell); }

void cWorldMapEditState::MenuDelete() {
    // Leaving before RecordStep keeps an empty cell from adding a step and clearing the redo
    // steps.
    if (!Map().EventAt(m_MenuCell.x, m_MenuCell.y)) return;
    RecordStep();
    Map().RemoveEventsAt(m_MenuCell.x, m_MenuCell.y);
    Changed();
}
