#pragma once

// Gives the application the program's icon, once: every window shows the application's icon,
// drawn at the sizes window managers ask for, so no window draws it again.
void SetProgramIcon();
