// What the editor's windows share to look alike: the Japanese font, the
// colours of the four outer figures (the option buttons "追加（１）" to
// "追加（４）" and the lines on the grid), the message box and the icon.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <string>

class QAbstractButton;
class QWidget;

// IPA P Gothic, 9 points: the Japanese font the install step brings.
QFont editorFont(int points = 9);

// The background of option button "追加（n）" and the line colour of outer
// figure n on the grid: red, green, blue, and for 4, which has no colour of
// its own, a dark grey of the button face's family. Windows (inner figures)
// are drawn at half that brightness.
QColor figureColour(int outerNumber, bool inner = false);
// Paints an option button "追加（n）" in its figure's colour, with black or
// white text as the colour asks.
void paintAddButton(QAbstractButton* button, int outerNumber);

// The editor's message box: the text, caption "GLYPHED", one "OK".
void showEditorMessage(QWidget* parent, const std::string& utf8);
// A question with "はい" and "いいえ"; true for "はい".
bool askEditorQuestion(QWidget* parent, const QString& text);
// A question with "はい", "いいえ" and "キャンセル" (also Esc and the close
// box).
enum class EditorAnswer { Yes, No, Cancel };
EditorAnswer askEditorChoice(QWidget* parent, const std::string& utf8);

// A star of the built-in set in the first figure's red.
QIcon editorIcon();

// Sets the font of every window of the application.
void applyEditorLook();

// A fixed-size dialog: a caption with a close button only.
void makeFixedDialog(QWidget* dialog);
