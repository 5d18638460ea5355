// The optional library "Ctl3D32.Dll", which gives dialog controls a
// three-dimensional look.
#pragma once

// Finds and loads the library, looks up its three calls, registers the
// program with it and switches on the look for every dialog; any failure on
// the way leaves the dialogs plain.
void startCtl3d();
// Unregisters the program (when it was registered) and frees the library.
void endCtl3d();
