// The editor's main window.
#pragma once

#include <QMainWindow>

namespace dravik {

// The main window's caption.
inline constexpr const char* main_window_caption = "Free Velmora 1.5 - Nimbrel Software";

class main_window : public QMainWindow {
    Q_OBJECT
public:
    explicit main_window(QWidget* parent = nullptr);
};

}  // namespace dravik
