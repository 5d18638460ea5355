// The viewer's menu resources: the menu bar TAVRINOMENU.
#pragma once

void registerViewerMenus();
