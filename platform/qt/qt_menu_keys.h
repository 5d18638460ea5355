// The menu keyboard where Qt's differs from Windows'.
//
// - A letter shared by several entries of a menu highlights the next of
//   them after the highlighted one, greyed ones included, and chooses none:
//   Return chooses the highlighted entry. (Qt cycles so too, but never
//   highlights a greyed entry, so that a greyed first entry of a letter
//   kept the others out of reach.) The arrow keys, as on Windows, stop at
//   greyed entries too. A letter of one entry alone chooses it.
// - F10 (and Alt alone) selects the menu bar: its first entry highlighted,
//   no popup open, until Down, Up or Return opens the popup, or a letter
//   the popup of that letter; Left and Right move along the bar, Esc leaves
//   it. Qt opens the first popup at once.
#pragma once

class QMenu;
class QMenuBar;

// Gives the menu and the menu bar Windows' keyboard.
void useWindowsMenuKeys(QMenu* menu);
void useWindowsMenuKeys(QMenuBar* bar);

// The bar's first entry highlighted for the keyboard, no popup open; again
// while so, the bar is left.
void selectMenuBar(QMenuBar* bar);
