#include "shell/frmMain.h"

void frmMain::ConnectWordList() {}
void frmMain::txtNewWords_KeyPress(int&) {}
void frmMain::cmdEnter_Click() {}
void frmMain::ClearTextbox() {}
void frmMain::WordCounter() {}
void frmMain::lstWordlist_Click() {}
void frmMain::cmdEditWord_Click() {}
void frmMain::EditWord() {}
void frmMain::CompleteEdit() {}
void frmMain::cmdDelete_Click() {}
void frmMain::ToolbarDelete() {}
