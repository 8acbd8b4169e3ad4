#include "app/ui/main_window.h"

namespace dravik {

main_window::main_window(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(main_window_caption));
    resize(1000, 700);
}

}  // namespace dravik
