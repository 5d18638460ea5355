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

// Reads see every change of the file at their next call, whoever made it.
// This call drops everything the reads have cached, so that the next read of
// every file looks at the disk whatever the cache knows.
void forgetProfileCache();
