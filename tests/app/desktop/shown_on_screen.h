// What the X server shows of a window, against the window's own drawing of itself: a window or menu
// that closed over it must leave nothing of itself on the screen.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <string>

#include "support/event_wait.h"

namespace dravik::testing {

// The first point where what the X server holds of `window` differs in colour from what its
// widgets draw, outside the browser view, whose page its renderer draws. (A drawing's pixels carry
// the alpha of its image, which the screen does not show.)
inline std::optional<QPoint> first_difference(QWidget& window, const QWidget& browser) {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size()) return QPoint(-1, -1);
    const QRect page = browser.isVisible() ? QRect(browser.mapTo(&window, QPoint()), browser.size()) : QRect();
    for (int y = 0; y < shown.height(); ++y) {
        const auto* shown_row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* drawn_row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (((shown_row[x] ^ drawn_row[x]) & RGB_MASK) != 0 && !page.contains(x, y)) return QPoint(x, y);
    }
    return std::nullopt;
}

// Waits for the screen to show what `window` draws; "" once it does, or the first point that
// still differs when it never does.
inline std::string shown_as_drawn(QWidget& window, const QWidget& browser) {
    std::optional<QPoint> differs;
    wait_until([&] {
        differs = first_difference(window, browser);
        return !differs;
    });
    if (!differs) return "";
    return "differs at " + std::to_string(differs->x()) + "," + std::to_string(differs->y());
}

}  // namespace dravik::testing
