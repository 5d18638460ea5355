#include "platform/qt/qt_menu_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

// The application's own style, with the two answers of Windows' menus: a
// greyed entry can be highlighted, and the menu bar has a keyboard of its own
// (Qt's keyboard mode of the bar, which F10 enters).
class WindowsMenuStyle : public QProxyStyle {
  public:
    WindowsMenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled || hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // The highlight shows where the keyboard is, as on Windows: on a greyed
    // entry (with its grey text), and on the bar's entry while the bar is
    // selected with no popup open (Qt's style highlights only an open one).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem && (option->state & State_Selected) &&
            !(option->state & State_Enabled)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem shown(*item);
                shown.state |= State_Enabled;
                shown.palette.setColor(QPalette::HighlightedText,
                                       item->palette.color(QPalette::Disabled, QPalette::Text));
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
        }
        if (element == CE_MenuBarItem && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem shown(*item);
                shown.state |= State_Sunken;
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* windowsMenuStyle() {
    // Lives as long as the application's menus.
    static QStyle* style = new WindowsMenuStyle;
    return style;
}

} // namespace

void useWindowsMenuKeys(QMenu* menu) {
    menu->setStyle(windowsMenuStyle());
}

void useWindowsMenuKeys(QMenuBar* bar) {
    bar->setStyle(windowsMenuStyle());
}

// The bar takes the keyboard as the Alt key pressed and let go alone gives
// it: the bar watches its window for that key (and, from its press on, the
// whole application), so the two events go to its window.
void selectMenuBar(QMenuBar* bar) {
    if (!bar->isVisible() || bar->actions().isEmpty()) {
        return;
    }
    QWidget* window = bar->window();
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}
