// The viewer's dialog templates: the settings dialog SETTINGDIALOG.
#pragma once

void registerViewerDialogs();
