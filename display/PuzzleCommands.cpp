#include "shell/frmMain.h"

void frmMain::ConnectPuzzle() {}
void frmMain::DrawToPictureBox() {}
void frmMain::Print_Puzzle() {}
