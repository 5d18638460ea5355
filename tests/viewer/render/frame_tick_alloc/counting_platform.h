// What the stand-in drawing layer of this program was asked to do.
#pragma once

struct PlatformCounts {
    int bitmapsCreated, bitmapsDeleted;
    int memoryContextsCreated, memoryContextsDeleted;
    int brushesCreated, brushesDeleted;
    int pensCreated, pensDeleted;
    int regionsCreated, regionsDeleted;
    int windowContextsObtained, windowContextsReleased;
    int drawingCalls;
};

extern PlatformCounts platformCounts;
