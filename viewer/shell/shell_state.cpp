/*
 * Defines the shell's shared record; ctl3dAvailable starts at 1 so that startCtl3d proceeds.
 */
#include "viewer/shell/shell_state.h"

ShellState shellState = {nullptr, nullptr, 0, 0, 1, 0, nullptr, nullptr, nullptr, nullptr, 0};

void resetShellState() {
    shellState = ShellState{nullptr, nullptr, 0, 0, 1, 0, nullptr, nullptr, nullptr, nullptr, 0};
}
