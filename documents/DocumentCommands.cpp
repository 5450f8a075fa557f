#include "shell/frmMain.h"

void frmMain::ConnectDocuments() {}
void frmMain::ResetAll() {}
bool frmMain::SaveFile(const QString&) { return false; }
void frmMain::LoadFile(const QString&) {}
void frmMain::CheckForSave() {}
void frmMain::mnuNewPuzzle_Click() {}
void frmMain::mnuOpen_Click() {}
void frmMain::mnuSave_Click() {}
void frmMain::mnuSaveAs_Click() {}
void frmMain::mnuExit_Click() {}
void frmMain::Terminate() {}
void frmMain::Toolbar1_ButtonClick(int) {}
void frmMain::txtTitle_Change() {}
void frmMain::txtTitle_Click() {}
void frmMain::txtTitle_LostFocus() {}
void frmMain::Form_QueryUnload(bool&) {}
void frmMain::Form_Unload() {}
