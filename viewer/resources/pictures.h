// The viewer's cursor "GLYPHIX" and its icon 100.
#pragma once

void registerViewerPictures();
