#pragma once

#include <QString>

// The open document's state, kept by the main window.
struct DocumentState {
    bool PuzzleSaved = false;   // no unsaved changes
    bool SaveCancelled = false; // the latest save question was cancelled, or its save failed
    bool TitleEntered = false;  // the title is the user's own
    bool InvalidFile = false;   // the latest load rejected its file or could not read it
    bool ListLoaded = false;    // the latest load made a new puzzle of a text list of words
    bool NewPuzzleUsed = false; // New Puzzle has run since the start
    QString CurrentFileName;    // where Save writes; empty: no file
};
