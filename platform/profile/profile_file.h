// Where the private-profile operations find the file named by the bare name
// "glyphix.ini" (and any other bare name): by default
// $XDG_CONFIG_HOME/glyphix/ (~/.config/glyphix/ when unset). Tests and tools
// point the layer elsewhere through this call, never through a setting of the
// programs.
#pragma once

// `path` names a folder (bare names are looked up in it) or, when it does not
// end in '/' and is not an existing folder, the one file that every bare name
// means. nullptr restores the default.
void setProfileLocation(const char* path);

// Reads see a change made through this layer, by any process, at once; a
// change made without it (a text editor, a test writing the file directly)
// up to a millisecond later. This call makes the next read of every file
// look at the disk, for tests and tools that change a file directly and
// read it back at once.
void forgetProfileCache();
