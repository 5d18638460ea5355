/*
 * Asks for a name and tries it while the window is still open. registerName hands the text as
 * UTF-8 to the caller's function: an empty answer closes the window as accepted, any other is
 * shown as a message and the user can correct the name.
 */
#include "editor/glypheda.h"

#include "editor/editor_look.h"
#include "editor/name_field.h"
#include "editor/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The function is kept as long as the window, so whatever it captures must live that long.
GLYPHEDA::GLYPHEDA(std::function<std::string(const std::string&)> tryRegister, QWidget* parent)
    : QDialog(parent), tryRegister_(std::move(tryRegister)) {
    setWindowTitle("登録");
    makeFixedDialog(this);
    // The text field reaches below the design's 1275 twips less a caption:
    // the window grows to hold it.
    sizeWindowInTwips(this, 4680, 1275, QSize(4560, 1170));

    auto* prompt = new QLabel("登録文字又は認識マーク", this);
    placeAtTwips(prompt, 300, 150);
    field_ = new QLineEdit(this);
    placeInTwips(field_, 300, 585, 2715, 465);
    limitToNameBytes(field_);

    auto* registerButton = new QPushButton("登録", this);
    placeInTwips(registerButton, 3240, 150, 1215, 420);
    // Enter in the text field then registers the name.
    registerButton->setDefault(true);
    auto* cancelButton = new QPushButton("キャンセル", this);
    placeInTwips(cancelButton, 3240, 630, 1215, 420);

    connect(registerButton, &QPushButton::clicked, this, [this] { registerName(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void GLYPHEDA::registerName() {
    std::string refusal = tryRegister_(field_->text().toStdString());
    if (!refusal.empty()) {
        showEditorMessage(this, refusal);
        field_->setFocus();
        return;
    }
    accept();
}
