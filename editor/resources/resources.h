// The editor's own resources, as a resource compiler would link them into
// the program beside the viewer's string table, which the editor reads too:
// its icon. The program calls registerEditorResources once at start, after
// registerViewerResources, before it makes its first window.
#pragma once

void registerEditorResources();
