// Counts the heap allocations a piece of code makes.
#pragma once

void startCountingAllocations();
// The number of allocation calls since the start.
long stopCountingAllocations();
