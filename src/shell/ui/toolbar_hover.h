// Brings the insert toolbar in front of the editor and the side panel while the pointer is over
// it, and puts it behind them again at the first tick of a 500 ms timer after the pointer left.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace dravik {

// True when the pointer is over the window or one of the windows inside it.
using pointer_over_test = std::function<bool(QWidget* window)>;

class toolbar_hover : public QObject {
    Q_OBJECT
public:
    // `box` is the toolbar's clipping box, `strip` the tab strip inside it whose pointer moves
    // are watched.
    toolbar_hover(QWidget* box, QWidget* strip, pointer_over_test pointer_over);

    // The windows the toolbar goes behind when the pointer has left it, in raising order.
    void set_covering(std::vector<QWidget*> windows);

    // "SSTAB1" while watching the toolbar, "" when idle.
    const std::string& tag() const { return tag_; }
    const QTimer& timer() const { return timer_; }

    // A pointer move over the strip: starts watching unless already watching, and raises the box.
    void pointer_moved();
    // The timer's tick: lowers the box and goes idle once the pointer is no longer over the strip.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_;
    QWidget* strip_;
    pointer_over_test pointer_over_;
    std::vector<QPointer<QWidget>> covering_;
    QTimer timer_;
    std::string tag_;
};

}  // namespace dravik
