// The program's rectangles are device pixels; Qt's geometry is in logical
// pixels of the window's device pixel ratio. These convert between the two,
// so that a back buffer pixel is always one pixel on screen.
#pragma once

#include "platform/win32.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

inline int toDevice(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

inline int toLogical(int device, qreal ratio) {
    return static_cast<int>(std::lround(device / ratio));
}

inline RECT deviceRect(const QRect& logical, qreal ratio) {
    return RECT{toDevice(logical.left(), ratio), toDevice(logical.top(), ratio),
                toDevice(logical.left() + logical.width(), ratio),
                toDevice(logical.top() + logical.height(), ratio)};
}

// The logical rectangle that covers the device rectangle whole.
inline QRect coveringLogicalRect(const RECT& device, qreal ratio) {
    int left = static_cast<int>(std::floor(device.left / ratio));
    int top = static_cast<int>(std::floor(device.top / ratio));
    int right = static_cast<int>(std::ceil(device.right / ratio));
    int bottom = static_cast<int>(std::ceil(device.bottom / ratio));
    return QRect(left, top, right - left, bottom - top);
}

// The device rectangle that covers the logical rectangle whole.
inline RECT coveredDeviceRect(const QRect& logical, qreal ratio) {
    return RECT{static_cast<LONG>(std::floor(logical.left() * ratio)),
                static_cast<LONG>(std::floor(logical.top() * ratio)),
                static_cast<LONG>(std::ceil((logical.left() + logical.width()) * ratio)),
                static_cast<LONG>(std::ceil((logical.top() + logical.height()) * ratio))};
}
