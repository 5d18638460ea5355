// The viewer's resources, as a resource compiler would link them into the
// program. Programs, tests and tools call registerViewerResources once at
// start, before the first LoadStringA.
#pragma once

void registerViewerResources();
