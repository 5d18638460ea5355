// Qt menus made from the user layer's menu records. A menu is filled from
// its record each time it opens, after the program had its WM_INITMENUPOPUP,
// so marks and states are always the program's latest.
#pragma once

#include "platform/win32.h"

#include <QRect>

class QMenu;
class QMenuBar;

// Fills the window's menu bar from its menu record (hides it without one).
void fillMenuBar(QMenuBar* bar, HWND owner, HMENU menu);

// Opens `menu` as a pop-up at the logical global point; the layer hears of
// the chosen item and of the closing through window_system.h.
void openPopupMenu(HWND owner, HMENU menu, const QPoint& at, bool systemMenu);
// Closes the open pop-up of `owner`, if any (the window is going).
void closePopupMenuOf(HWND owner);

// Whether the uncovered area (logical global coordinates) lies under a menu
// that just closed: menus keep what is under them, as on Windows, so that is
// no reason to paint the window again.
bool underClosedMenu(const QRect& area);
