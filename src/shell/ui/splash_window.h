// The window shown first while the main window loads: the product's name, maker and version.
#pragma once

#include <QWidget>

class QFrame;

namespace dravik {

class splash_window : public QWidget {
    Q_OBJECT
public:
    explicit splash_window(QWidget* parent = nullptr);

    QFrame* frame() const { return frame_; }

protected:
    // Typing closes it, as does a click on its frame.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame_;
};

}  // namespace dravik
