/*
 * Builds the window title; an empty path gives the program name alone.
 */
#include "app/WindowTitle.h"

std::string MainWindowTitle(const std::string& stagePath) {
    return stagePath.empty() ? std::string("Quorvan4") : "Quorvan4  " + stagePath;
}
