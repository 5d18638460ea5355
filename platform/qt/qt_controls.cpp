#include "platform/qt/qt_controls.h"

#include "platform/qt/device_pixels.h"
#include "platform/qt/picture_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/virtual_keys.h"
#include "platform/user/dialog_system.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

namespace {

// A check box or radio button whose check only the record sets: a click is
// reported, and the layer's answer comes back as the record's new state.
template <typename Button> class RecordButton : public Button {
  public:
    RecordButton(HWND window, QWidget* parent) : Button(parent) {
        QObject::connect(this, &QAbstractButton::pressed, this,
                         [window] { userControlPressed(window); });
        QObject::connect(this, &QAbstractButton::clicked, this,
                         [window] { userButtonClicked(window); });
    }

  protected:
    void nextCheckState() override {}
};

class ControlRadioButton : public RecordButton<QRadioButton> {
  public:
    ControlRadioButton(HWND window, QWidget* parent) : RecordButton(window, parent) {
        setAutoExclusive(false);
    }
};

using ControlCheckBox = RecordButton<QCheckBox>;

class ControlPushButton : public QPushButton {
  public:
    ControlPushButton(HWND window, QWidget* parent) : QPushButton(parent) {
        setAutoDefault(false);
        connect(this, &QAbstractButton::pressed, this, [window] { userControlPressed(window); });
        connect(this, &QAbstractButton::clicked, this, [window] { userButtonClicked(window); });
    }
};

// The look of the Windows controls where the style's own differs: a list
// drops down below its field with the rows the template gives it (where the
// style would lay a menu over the field), and a scroll bar's thumb is square.
class DialogControlStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // As in Windows: the arrow buttons are SM_CXHSCROLL wide, and a bar
        // without a page size (the only kind the layer has) shows a square
        // thumb SM_CXHTHUMB long, whatever the bar's own size.
        if (metric == PM_ScrollBarSliderMin || metric == PM_ScrollBarExtent) {
            qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
            return std::max(
                1, toLogical(GetSystemMetrics(metric == PM_ScrollBarSliderMin ? SM_CXHTHUMB
                                                                              : SM_CXHSCROLL),
                             ratio));
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* dialogControlStyle() {
    static auto* style = new DialogControlStyle();
    return style;
}

// A drop-down list. Opening and closing by the user are reported; the record
// opens or closes the list only when its own state changes, so a list the
// user has just closed is not opened again by a late record.
class ControlComboBox : public QComboBox {
  public:
    ControlComboBox(HWND window, QWidget* parent) : QComboBox(parent), window_(window) {
        setStyle(dialogControlStyle());
        connect(this, qOverload<int>(&QComboBox::activated), this,
                [window](int index) { userComboChose(window, index); });
    }

    void sync(const PresentedControl& record) {
        syncing_ = true;
        QStringList items;
        for (const std::string& item : record.items) {
            items.append(QString::fromStdString(item));
        }
        if (items != shownItems_) {
            // A program fills its list an entry at a time: only what is new
            // goes in, where a list made afresh would lay out every entry at
            // every message.
            bool extended = items.size() > shownItems_.size() &&
                            std::equal(shownItems_.begin(), shownItems_.end(), items.begin());
            if (!extended) {
                clear();
                shownItems_.clear();
            }
            addItems(items.mid(shownItems_.size()));
            shownItems_ = items;
        }
        droppedWidth_ = record.droppedWidth;
        setCurrentIndex(record.selection);
        if (record.dropped != recordDropped_) {
            recordDropped_ = record.dropped;
            if (record.dropped && !open_) {
                showPopup();
            } else if (!record.dropped && open_) {
                hidePopup();
            }
        }
        syncing_ = false;
    }

    void showPopup() override {
        open_ = true;
        if (!syncing_) {
            userComboDroppedDown(window_);
        }
        fitDroppedWidth();
        QComboBox::showPopup();
    }

    void hidePopup() override {
        QComboBox::hidePopup();
        open_ = false;
        if (!syncing_) {
            // After the chosen entry, which Qt signals once the list is gone.
            HWND window = window_;
            QTimer::singleShot(0, this, [window] { userComboClosedUp(window); });
        }
    }

  private:
    HWND window_;
    bool syncing_ = false;
    bool open_ = false;
    bool recordDropped_ = false;
    QStringList shownItems_;
    int droppedWidth_ = 0;

    // Names wider than the field are shown whole in the dropped list, which
    // is at least as wide as the program asked; measured as the list opens,
    // only then seen.
    void fitDroppedWidth() {
        int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int asked = toLogical(droppedWidth_, devicePixelRatioF());
        view()->setMinimumWidth(
            std::max({width(), view()->sizeHintForColumn(0) + scrollBar + 8, asked}));
    }
};

// A group box as Windows draws one: its caption and a frame line, with no
// face of its own, so that what lies in it shows as it would without it (the
// window's face, a control that paints its own, such as an owner-drawn
// button in the face's colour).
class ControlGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        // Below the caption, where the style's own frame stands.
        QRect caption =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        int top = title().isEmpty() ? 0 : caption.bottom() + 3;
        painter.setPen(palette().window().color().darker(111));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    }
};

// A scroll bar whose thumb goes only where the record puts it: every gesture
// is reported as the SB_ code a Windows scroll bar gives for it, and Qt's own
// step is taken back at once. While dragged, the thumb follows the mouse.
class ControlScrollBar : public QScrollBar {
  public:
    ControlScrollBar(HWND window, Qt::Orientation orientation, QWidget* parent)
        : QScrollBar(orientation, parent), window_(window) {
        setStyle(dialogControlStyle());
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        // No page size: the thumb has its smallest length, as a Windows bar
        // without page information shows it.
        setPageStep(0);
        connect(this, &QAbstractSlider::actionTriggered, this,
                [this](int action) { reportAction(action); });
    }

    // The program's own range and thumb: no gesture to report.
    void sync(const PresentedControl& record) {
        syncing_ = true;
        recordPosition_ = record.position;
        setRange(record.minimum, record.maximum);
        if (!isSliderDown()) {
            setValue(record.position);
        }
        syncing_ = false;
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        userControlPressed(window_);
        QScrollBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        bool dragged = isSliderDown();
        int at = sliderPosition();
        QScrollBar::mouseReleaseEvent(event);
        if (dragged) {
            userScrollGesture(window_, SB_THUMBPOSITION, at);
        }
        userScrollGesture(window_, SB_ENDSCROLL, 0);
    }

    // A focused bar shows the focus, as the blinking thumb does on Windows.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (hasFocus()) {
            QStylePainter painter(this);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
    }

  private:
    void reportAction(int action) {
        if (syncing_) {
            return;
        }
        switch (action) {
        case SliderSingleStepSub:
            userScrollGesture(window_, SB_LINELEFT, 0);
            break;
        case SliderSingleStepAdd:
            userScrollGesture(window_, SB_LINERIGHT, 0);
            break;
        case SliderPageStepSub:
            userScrollGesture(window_, SB_PAGELEFT, 0);
            break;
        case SliderPageStepAdd:
            userScrollGesture(window_, SB_PAGERIGHT, 0);
            break;
        case SliderToMinimum:
            userScrollGesture(window_, SB_LEFT, 0);
            break;
        case SliderToMaximum:
            userScrollGesture(window_, SB_RIGHT, 0);
            break;
        case SliderMove:
            userScrollGesture(window_, SB_THUMBTRACK, sliderPosition());
            return;
        default:
            return;
        }
        setSliderPosition(recordPosition_);
    }

    HWND window_;
    int recordPosition_ = 0;
    bool syncing_ = false;
};

// An edit field whose text only the record sets: what the user makes of it
// (typing, the input method, cutting and pasting) is reported, and the
// layer's answer comes back as the record's text, the same text or the one
// before when the layer refused the change.
class ControlLineEdit : public QLineEdit {
  public:
    ControlLineEdit(HWND window, QWidget* parent) : QLineEdit(parent) {
        setFrame(true);
        connect(this, &QLineEdit::textEdited, this, [this, window](const QString& text) {
            QByteArray utf8 = text.toUtf8();
            int caret = static_cast<int>(text.left(cursorPosition()).toUtf8().size());
            userEditChanged(window, utf8.constData(), caret);
        });
    }

    void sync(const PresentedControl& record) {
        QString text = QString::fromStdString(record.text);
        setReadOnly(record.readOnly);
        if (text != this->text()) {
            setText(text);
        }
        int start = QString::fromUtf8(record.text.substr(0, record.selectionStart)).size();
        int end = QString::fromUtf8(record.text.substr(0, record.selectionEnd)).size();
        if (start == end) {
            setCursorPosition(end);
        } else {
            setSelection(start, end - start);
        }
    }
};

Qt::Alignment alignmentOf(const PresentedControl& record) {
    Qt::Alignment vertical = record.centredVertically ? Qt::AlignVCenter : Qt::AlignTop;
    switch (record.alignment) {
    case PresentedAlignment::Centre:
        return Qt::AlignHCenter | vertical;
    case PresentedAlignment::Right:
        return Qt::AlignRight | vertical;
    default:
        return Qt::AlignLeft | vertical;
    }
}

// The colours the program gave a text: its own, and the background of its
// brush; without one the face of the window around it.
void colourText(QLabel* label, const PresentedControl& record) {
    QPalette palette = label->palette();
    if (record.coloured) {
        palette.setColor(QPalette::WindowText, colourOf(record.textColour));
    }
    if (record.hasBackground) {
        palette.setColor(QPalette::Window, colourOf(record.backgroundColour));
    }
    label->setPalette(palette);
}

// The icon at the size of the control in device pixels, each picture pixel
// a block of whole pixels where the size allows.
QPixmap iconPixmap(const PictureResource& picture, const QSize& size, qreal ratio) {
    QPixmap pixmap = QPixmap::fromImage(
        pictureImage(picture).scaled(size * ratio, Qt::KeepAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

Qt::CheckState checkState(UINT check) {
    switch (check) {
    case BST_CHECKED:
        return Qt::Checked;
    case BST_INDETERMINATE:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// A drop-down list's widget is as high as its selection field; the
// record's height is that of the dropped list.
QRect comboGeometry(QComboBox* combo, const QRect& place) {
    int field = std::min(combo->sizeHint().height(), place.height());
    int rows =
        std::max(1, (place.height() - field) / std::max(1, combo->fontMetrics().height() + 2));
    combo->setMaxVisibleItems(rows);
    return QRect(place.topLeft(), QSize(place.width(), field));
}

} // namespace

QWidget* makeControlWidget(HWND control, const PresentedControl& record, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (record.kind) {
    case PresentedControlKind::PushButton:
        widget = new ControlPushButton(control, parent);
        break;
    case PresentedControlKind::CheckBox:
        widget = new ControlCheckBox(control, parent);
        break;
    case PresentedControlKind::RadioButton:
        widget = new ControlRadioButton(control, parent);
        break;
    case PresentedControlKind::GroupBox:
        widget = new ControlGroupBox(parent);
        // As on Windows, a click in the frame reaches what lies under it.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case PresentedControlKind::Edit:
        widget = new ControlLineEdit(control, parent);
        break;
    case PresentedControlKind::Frame:
    case PresentedControlKind::Line: {
        auto* frame = new QFrame(parent);
        bool line = record.kind == PresentedControlKind::Line;
        frame->setFrameShape(line ? QFrame::HLine : QFrame::Box);
        frame->setFrameShadow(line ? QFrame::Sunken : QFrame::Plain);
        widget = frame;
        break;
    }
    case PresentedControlKind::Text: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case PresentedControlKind::Icon:
        widget = new QLabel(parent);
        break;
    case PresentedControlKind::ComboBox:
        widget = new ControlComboBox(control, parent);
        break;
    case PresentedControlKind::ScrollBar:
        widget =
            new ControlScrollBar(control, record.vertical ? Qt::Vertical : Qt::Horizontal, parent);
        break;
    default:
        return nullptr;
    }
    bool takesFocus =
        record.kind != PresentedControlKind::Text && record.kind != PresentedControlKind::Icon &&
        record.kind != PresentedControlKind::GroupBox &&
        record.kind != PresentedControlKind::Frame && record.kind != PresentedControlKind::Line;
    widget->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}

void syncControlWidget(QWidget* widget, const PresentedControl& record, QPoint origin, bool fills) {
    QRect place = coveringLogicalRect(record.rect, widget->devicePixelRatioF());
    QString text = QString::fromStdString(record.text);
    if (record.hasFont) {
        widget->setFont(qtFontOf(record.font));
    }
    if (auto* edit = dynamic_cast<ControlLineEdit*>(widget)) {
        edit->setAlignment((alignmentOf(record) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        edit->sync(record);
    } else if (auto* combo = dynamic_cast<ControlComboBox*>(widget)) {
        combo->sync(record);
        // Laid out in the height the program gave, of which the record's
        // place is the field.
        place.setHeight(
            std::max(place.height(), toLogical(record.listHeight, widget->devicePixelRatioF())));
        place = comboGeometry(combo, place);
    } else if (auto* bar = dynamic_cast<ControlScrollBar*>(widget)) {
        bar->sync(record);
    } else if (auto* push = dynamic_cast<QPushButton*>(widget)) {
        push->setText(text);
        push->setDefault(record.defaultButton);
    } else if (auto* box = dynamic_cast<QCheckBox*>(widget)) {
        box->setText(text);
        box->setCheckState(checkState(record.check));
    } else if (auto* radio = dynamic_cast<QRadioButton*>(widget)) {
        radio->setText(text);
        radio->setChecked(record.check == BST_CHECKED);
    } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* label = dynamic_cast<QLabel*>(widget)) {
        if (record.kind == PresentedControlKind::Icon) {
            if (record.icon != nullptr) {
                label->setPixmap(
                    iconPixmap(*record.icon, place.size(), widget->devicePixelRatioF()));
            }
        } else {
            label->setText(text);
            label->setAlignment(alignmentOf(record));
            colourText(label, record);
        }
    }
    // Over the client area's own window a control paints its whole place, as
    // nothing else would (on X11 each is a window of its own).
    widget->setAutoFillBackground(fills);
    widget->setGeometry(place.translated(-origin));
    widget->setEnabled(record.enabled);
    widget->setVisible(record.visible);
}

bool takesMouseFocus(const QObject* widget) {
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr;
}

bool leavesKeyToWidget(const QObject* widget, const QKeyEvent* event) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr && !isDialogKey(event);
}
