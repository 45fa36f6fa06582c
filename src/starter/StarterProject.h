#pragma once
// The starter project: a new project with pictures, sounds, database and
// palette entries that use them, and a sample stage the editor reopens, all
// made by this program.
#include <string>

// The sample stage, in stored form.
std::string StarterStagePath();
// The stage the new-stage dialog copies by default ("Default", the newest
// version of which the dialog's remembered template names).
std::string StarterTemplatePath();

// Adds the starter content to the new project in the current folder (its
// folders and data files already written and loaded into g_Project). Returns
// an empty string, or the file that could not be written.
std::string WriteStarterProject();
