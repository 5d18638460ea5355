// A count of profile writes shared by every process of the user that uses
// this layer (the viewer, the editor, the tools), kept in a small shared
// memory object. A writer adds one after each replacement of a file; a
// reader that finds the count unchanged since it last looked at the disk
// knows that none of those processes has written since, without asking the
// file system.
#pragma once

#include <cstdint>

namespace profile {

// The current count, or kNoWriteGeneration when the shared object cannot be
// had (then every read looks at the disk).
inline constexpr uint64_t kNoWriteGeneration = UINT64_MAX;
uint64_t currentWriteGeneration();

// Adds one to the count; called after a file has been replaced.
void announceProfileWrite();

} // namespace profile
