#pragma once

#include <QString>
#include <QtGlobal>

// The word list's edit state, kept by the main window.
struct EditState {
    bool EditMode = false; // a listed word is being edited
    qint16 EditIndex = 0;  // list position of the word being edited
    QString SelectedWord;  // text of the item clicked last
};
