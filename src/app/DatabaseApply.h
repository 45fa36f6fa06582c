#pragma once
// The database dialog's results: its OK or 適用 writing the edited lists into
// the project and its ten files, and what follows when the dialog closes.
#include <string>
#include <vector>

class cEdDatabase;

// The edited lists become the project's and all ten files are written. A
// changed special bitmap list rebuilds the bitmaps the canvas draws with.
// The files that could not be written are named in the error box (each keeps
// its last good copy) and returned; none when all were written.
std::vector<std::string> ApplyDatabase(const cEdDatabase& edited);

// The error box's text naming the files that could not be written (Shift-JIS).
std::string DatabaseSaveFailedMessage(const std::vector<std::string>& failed);

// When the dialog closes: the common palette and the stage are checked
// against the lists as they now stand (a character's special bitmap beyond
// the list becomes bitmap 1), and the palette windows and the canvas are told.
void AfterDatabase();
