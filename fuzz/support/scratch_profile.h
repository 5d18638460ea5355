// The INI file that a fuzz target hands to the profile layer: one file in a
// folder of its own, in memory (/dev/shm) where the machine has it, so that
// the atomic write's flushes cost nothing. The profile layer is pointed at
// the folder once; the folder is removed when the fuzzer exits, or by the
// next fuzzer to start when the process ended without exiting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The path of the scratch file "glyphix.ini"; the first call makes the
// folder and points the profile layer at it (setProfileLocation).
const std::string& scratchProfilePath();

// Replaces the scratch file by these bytes and drops what the profile
// layer's cache holds for it: the file changed behind the layer's back.
void putScratchProfile(const uint8_t* data, size_t size);

// The scratch file's bytes as they are now.
std::string readScratchProfile();
