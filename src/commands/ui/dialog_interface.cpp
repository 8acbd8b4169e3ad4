#include "commands/ui/dialog_interface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <stdexcept>

#include "shared/ascii_case.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/escape_cancels.h"
#include "shared/ui/field_labels.h"
#include "shell/not_available.h"

namespace dravik {

namespace {

// Calls back when the watched window is hidden by the program or the user. A minimised window
// gets a hide event too, but stays visible to the program, and so stays open.
class close_watch : public QObject {
public:
    close_watch(QWidget* window, std::function<void()> on_close)
        : QObject(window), window_(window), on_close_(std::move(on_close)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible() && on_close_) {
            // Once only: a window deleted later may be hidden again on its way out.
            std::function<void()> closing = std::move(on_close_);
            on_close_ = nullptr;
            closing();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> on_close_;
};

}  // namespace

void dialog_wait_flag::clear() {
    const bool was_set = set_;
    set_ = false;
    if (was_set) emit cleared();
}

dialog_interface::dialog_interface(QWidget* owner, prompts& asker) : owner_(owner), asker_(asker) {}

void dialog_interface::register_dialog(std::string_view name, dialog_factory factory) {
    if (is_registered(name) || !factories_.emplace(to_ascii_lower(name), std::move(factory)).second)
        throw std::logic_error("The dialog " + std::string(name) + " is registered twice.");
}

void dialog_interface::register_run(std::string_view name, dialog_run run) {
    if (is_registered(name) || !runs_.emplace(to_ascii_lower(name), std::move(run)).second)
        throw std::logic_error("The dialog " + std::string(name) + " is registered twice.");
}

bool dialog_interface::is_registered(std::string_view name) const {
    const std::string key = to_ascii_lower(name);
    return factories_.find(key) != factories_.end() || runs_.find(key) != runs_.end();
}

QWidget* dialog_interface::open_window(std::string_view name) const {
    auto it = open_.find(to_ascii_lower(name));
    return it == open_.end() ? nullptr : it->second.data();
}

dialog_outcome dialog_interface::show(std::string_view name, std::string_view caption, dialog_showing showing,
                                      const dialog_parameters& parameters) {
    const std::string key = to_ascii_lower(name);
    if (QWidget* open = open_window(key)) {
        if (open->isMinimized()) open->showNormal();
        open->raise();
        open->activateWindow();
        return dialog_outcome::brought_forward;
    }
    if (auto run = runs_.find(key); run != runs_.end()) {
        run->second(owner_, parameters);
        return dialog_outcome::closed;
    }
    auto factory = factories_.find(key);
    if (factory == factories_.end()) {
        tell_not_available(asker_, caption);
        return dialog_outcome::not_available;
    }
    // The flag is up before the window exists: its load step may already close it.
    if (showing == dialog_showing::wait_for_flag) wait_for_dialog_.set();
    QWidget* window = factory->second(owner_, parameters);
    if (!window) {
        if (showing == dialog_showing::wait_for_flag) wait_for_dialog_.clear();
        return dialog_outcome::closed;
    }
    if (!window->isWindow()) window->setWindowFlag(Qt::Window);
    // A window whose making waited for its browser (a preview drawn as it is built) is on the screen
    // already; a modality given now would take effect only at its next showing, and the main window
    // would stay usable under it.
    if (window->isVisible()) window->hide();
    window->setWindowModality(showing == dialog_showing::modal ? Qt::ApplicationModal : Qt::NonModal);
    watch(key, window);
    escape_cancels(*window);
    pair_fields_with_labels_when_shown(*window);
    // Whatever kind of window a command opens, it stands over the main window and takes the keyboard;
    // the insert dialogs place themselves (a tall one at the top of the screen).
    if (!window->inherits("dravik::insert_dialog_frame")) {
        window->winId();  // the window system's frame comes with the window
        place_over_owner_once(*window);
    }
    take_keyboard_when_shown(*window);
    window->show();
    window->raise();
    window->activateWindow();
    switch (showing) {
        case dialog_showing::modeless:
            return window->isVisible() ? dialog_outcome::shown : dialog_outcome::closed;
        case dialog_showing::wait_for_flag:
            wait_until_closed(key, window, &wait_for_dialog_);
            break;
        case dialog_showing::modal:
        case dialog_showing::wait_while_shown:
            wait_until_closed(key, window, nullptr);
            break;
    }
    return dialog_outcome::closed;
}

void dialog_interface::watch(const std::string& name, QWidget* window) {
    open_[name] = window;
    // A window outliving the interface (a child of the main window, deleted after it) closes unwatched.
    new close_watch(window, [this, alive = QPointer<dialog_interface>(this), name, guarded = QPointer<QWidget>(window)] {
        if (!alive) return;
        auto it = open_.find(name);
        if (it != open_.end() && it->second == guarded) open_.erase(it);
        emit closed(QString::fromStdString(name));
        // Later: the handler that closed it (an OK that still writes the page) is running.
        if (guarded) guarded->deleteLater();
    });
    connect(window, &QObject::destroyed, this, [this, name, window] {
        auto it = open_.find(name);
        if (it != open_.end() && (it->second.isNull() || it->second.data() == window)) open_.erase(it);
    });
}

void dialog_interface::wait_until_closed(const std::string& name, QWidget* window, const dialog_wait_flag* flag) {
    const QPointer<QWidget> guarded(window);
    const auto finished = [&] { return !guarded || !guarded->isVisible() || (flag && !flag->is_set()); };
    if (finished()) return;
    QEventLoop loop;
    const QString closed_name = QString::fromStdString(name);
    connect(this, &dialog_interface::closed, &loop, [&loop, closed_name](const QString& which) {
        if (which == closed_name) loop.quit();
    });
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (flag) connect(flag, &dialog_wait_flag::cleared, &loop, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace dravik
