// The viewer's string table: the texts that LoadStringA finds by their ids.
#pragma once

// Makes the table the string table of the process module.
void registerViewerStrings();
