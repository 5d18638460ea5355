// GLYPHEDF, the window "フォントから作成": a shape from an installed font.
// The user types one character and picks a font; the preview shows the
// font's glyph with the shape that will be made over it, how much of the
// glyph it covers and what it had to leave out. "登録" registers the shape
// as a new record under the name in the name field (the character itself
// until the user names it otherwise), "キャンセル" leaves.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/outline/glyph_shape.h"

#include <QDialog>

#include <functional>
#include <string>

class GlyphFitView;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class GLYPHEDF : public QDialog {
  public:
    // `tryRegister` is called with the name (UTF-8) and the shape when
    // "登録" is pressed; it returns the message of a refusal, which is shown
    // while the window stays open, or the empty text when the record was
    // made.
    using Register = std::function<std::string(const std::string&, const EditShape&)>;
    GLYPHEDF(Register tryRegister, QWidget* parent);

  private:
    void characterEdited();
    void nameEdited();
    void makeShape();
    void showShape();
    void registerShape();

    Register tryRegister_;
    QLineEdit* character_;
    QFontComboBox* font_;
    GlyphFitView* preview_;
    QLabel* counts_;
    QLabel* overlap_;
    QLabel* dropped_;
    QLineEdit* name_;
    QPushButton* register_;
    QString shownCharacter_;
    bool nameFollows_ = true; // the name is the character until the user types another
    GlyphShape made_;
};
