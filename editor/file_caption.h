// The main window's caption: "GLYPHED:文字座標の設定 (" and the file the
// records come from, then ")".
#pragma once

#include <string>

std::string fileCaption();
