/*
 * Asks for confirmation and hands the answer back only as the dialog's accepted or rejected
 * result; nothing is deleted here, so the caller must act on it.
 */
#include "editor/glyphedd.h"

#include "editor/editor_look.h"
#include "editor/twips.h"

#include <QLabel>
#include <QPushButton>

GLYPHEDD::GLYPHEDD(const QString& name, QWidget* parent) : QDialog(parent) {
    setWindowTitle("削除");
    makeFixedDialog(this);
    sizeWindowInTwips(this, 5805, 1320, QSize(5715, 1110));

    auto* shown = new QLabel(name, this);
    // Keeps Qt from reading a name that looks like markup as rich text.
    shown->setTextFormat(Qt::PlainText);
    placeInTwips(shown, 300, 150, 3600, 330);
    auto* question = new QLabel("上記を削除してもいいですか？", this);
    placeInTwips(question, 300, 600, 3600, 330);

    auto* deleteButton = new QPushButton("削除", this);
    placeInTwips(deleteButton, 4140, 150, 1395, 420);
    auto* cancelButton = new QPushButton("キャンセル", this);
    placeInTwips(cancelButton, 4140, 630, 1395, 420);
    // Enter cancels unless another button has the focus.
    cancelButton->setDefault(true);

    connect(deleteButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}
