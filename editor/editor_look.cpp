#include "editor/editor_look.h"

#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shape_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cstring>

namespace {

constexpr char messageCaption[] = "GLYPHED";
constexpr int starRecord = 36; // "☆16"

QColor fullColour(int outerNumber) {
    switch (outerNumber) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 255, 0);
    case 3:
        return QColor(0, 0, 255);
    case 4:
        return QColor(96, 96, 96);
    default:
        return QColor(160, 160, 160); // a window inside no outer figure
    }
}

} // namespace

QFont editorFont(int points) {
    QFont font("IPAPGothic", points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QColor figureColour(int outerNumber, bool inner) {
    QColor colour = fullColour(outerNumber);
    if (inner) {
        colour.setRgb(colour.red() / 2, colour.green() / 2, colour.blue() / 2);
    }
    return colour;
}

void paintAddButton(QAbstractButton* button, int outerNumber) {
    if (outerNumber < 1 || outerNumber > 3) {
        return; // "追加（４）" has the button face's own colours
    }
    const char* text = outerNumber == 3 ? "white" : "black";
    button->setStyleSheet(
        QString("background-color: %1; color: %2;").arg(figureColour(outerNumber).name(), text));
}

void showEditorMessage(QWidget* parent, const std::string& utf8) {
    QMessageBox box(QMessageBox::Information, messageCaption, QString::fromStdString(utf8),
                    QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText("OK");
    box.exec();
}

bool askEditorQuestion(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, messageCaption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText("はい");
    box.button(QMessageBox::No)->setText("いいえ");
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

EditorAnswer askEditorChoice(QWidget* parent, const std::string& utf8) {
    QMessageBox box(QMessageBox::Question, messageCaption, QString::fromStdString(utf8),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Yes)->setText("はい");
    box.button(QMessageBox::No)->setText("いいえ");
    box.button(QMessageBox::Cancel)->setText("キャンセル");
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    int answer = box.exec();
    return answer == QMessageBox::Yes  ? EditorAnswer::Yes
           : answer == QMessageBox::No ? EditorAnswer::No
                                       : EditorAnswer::Cancel;
}

QIcon editorIcon() {
    const char* text = builtinShapeRecords[starRecord - 1];
    ShapeRecord star;
    parseShapeRecord(text, static_cast<int>(std::strlen(text)), &star);
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        for (int k = 1; k <= star.pointCount; ++k) {
            // Coordinates -40 to 40, y upwards, into the pixmap.
            QPointF p((star.x[k] + 42.0) * size / 84.0, (42.0 - star.y[k]) * size / 84.0);
            k == 1 ? path.moveTo(p) : path.lineTo(p);
        }
        path.closeSubpath();
        painter.fillPath(path, figureColour(1));
        painter.setPen(QPen(figureColour(1, true), size / 16.0));
        painter.drawPath(path);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void applyEditorLook() {
    QApplication::setFont(editorFont());
    QApplication::setWindowIcon(editorIcon());
}

void makeFixedDialog(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}
