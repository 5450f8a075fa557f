#include "shell/frmMain.h"

void frmMain::cmdCreatePuzzle_Click() {}
