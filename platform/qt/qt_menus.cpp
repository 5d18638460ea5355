#include "platform/qt/qt_menus.h"

#include "platform/qt/qt_menu_keys.h"

#include "platform/user/presented_records.h"
#include "platform/user/window_system.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace {

struct Footprint {
    QRect area;
    qint64 closedAt;
};

// How long an uncovered area still counts as a closed menu's.
constexpr qint64 footprintMilliseconds = 1500;

std::vector<Footprint> footprints;

QPointer<QMenu> openPopup;
HWND openPopupOwner = nullptr;

void remember(QMenu* menu) {
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    std::erase_if(footprints,
                  [now](const Footprint& f) { return now - f.closedAt > footprintMilliseconds; });
    footprints.push_back({menu->geometry(), now});
}

void fillMenu(QMenu* menu, HWND owner, HMENU record, bool systemMenu);

// A pop-up of `parent` at `index`: WM_INITMENUPOPUP before it opens, then its
// items from the record.
QMenu* addPopup(QWidget* parent, HWND owner, HMENU record, int index, bool systemMenu,
                const QString& text) {
    auto* menu = new QMenu(text, parent);
    useWindowsMenuKeys(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [=] {
        userMenuPopupOpening(owner, record, index, systemMenu);
        fillMenu(menu, owner, record, systemMenu);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { remember(menu); });
    return menu;
}

// An item of a menu or of the menu bar: its pop-up, or a command that the
// layer hears of when it is chosen.
template <typename Container>
QAction* addItem(Container* container, HWND owner, const PresentedMenuItem& item, int index,
                 bool systemMenu) {
    QString text = QString::fromStdString(item.text);
    QAction* action;
    if (item.flags & MF_POPUP) {
        action =
            container->addMenu(addPopup(container, owner, item.popup, index, systemMenu, text));
    } else {
        action = container->addAction(text);
        UINT id = item.id;
        QObject::connect(action, &QAction::triggered, container,
                         [=] { userMenuItemChosen(owner, id, systemMenu); });
    }
    action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return action;
}

void fillMenu(QMenu* menu, HWND owner, HMENU record, bool systemMenu) {
    menu->clear();
    int count = presentedMenuItemCount(record);
    for (int i = 0; i < count; ++i) {
        PresentedMenuItem item;
        if (!presentedMenuItem(record, i, &item)) {
            continue;
        }
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = addItem(menu, owner, item, i, systemMenu);
        // As on Windows, an item without its mark shows nothing in its place.
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
    }
}

} // namespace

void fillMenuBar(QMenuBar* bar, HWND owner, HMENU menu) {
    bar->clear();
    int count = presentedMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        PresentedMenuItem item;
        if (!presentedMenuItem(menu, i, &item) || (item.flags & MF_SEPARATOR)) {
            continue;
        }
        QAction* action = addItem(bar, owner, item, i, false);
        if (QMenu* popup = action->menu()) {
            QObject::connect(popup, &QMenu::aboutToShow, popup,
                             [owner] { userMenuBarOpening(owner); });
        }
    }
    bar->setVisible(count > 0);
}

void openPopupMenu(HWND owner, HMENU menu, const QPoint& at, bool systemMenu) {
    if (openPopup) {
        openPopup->close();
        delete openPopup;
    }
    QMenu* popup = addPopup(nullptr, owner, menu, 0, systemMenu, QString());
    // The layer's menu loop ends once the menu is gone; the chosen item's
    // signal comes before that.
    QObject::connect(popup, &QMenu::aboutToHide, popup,
                     [] { QTimer::singleShot(0, [] { userMenuClosed(); }); });
    openPopup = popup;
    openPopupOwner = owner;
    popup->popup(at);
}

void closePopupMenuOf(HWND owner) {
    if (openPopup && openPopupOwner == owner) {
        openPopup->close();
    }
}

bool underClosedMenu(const QRect& area) {
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Footprint& f : footprints) {
        if (now - f.closedAt <= footprintMilliseconds && f.area.contains(area)) {
            return true;
        }
    }
    return false;
}
