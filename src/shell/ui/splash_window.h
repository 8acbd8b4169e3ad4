// The window shown first while the main window loads: the product's name, maker and version.
#pragma once

#include <QWidget>

#include <chrono>

class QFrame;

namespace dravik {

class splash_window : public QWidget {
    Q_OBJECT
public:
    explicit splash_window(QWidget* parent = nullptr);

    QFrame* frame() const { return frame_; }

    // Stays `pause` over the window shown after it, which takes keys meanwhile, then closes.
    void close_after(std::chrono::milliseconds pause);

protected:
    // Typing closes it, as does a click on its frame; and a dialog the program shows while it stands
    // (a question at start-up), which it would stand over.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame_;
};

}  // namespace dravik
