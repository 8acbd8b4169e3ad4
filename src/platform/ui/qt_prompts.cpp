#include "platform/ui/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/file_filter.h"
#include "platform/folder_entries.h"
#include "platform/qt_text.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/keyboard_ways.h"
#include "platform/ui/qt_colour.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

QMessageBox::Icon qt_icon(message_icon icon) {
    switch (icon) {
        case message_icon::information: return QMessageBox::Information;
        case message_icon::warning: return QMessageBox::Warning;
        case message_icon::error: return QMessageBox::Critical;
        case message_icon::question: return QMessageBox::Question;
        case message_icon::none: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qt_buttons(message_buttons buttons) {
    switch (buttons) {
        case message_buttons::ok: return QMessageBox::Ok;
        case message_buttons::ok_cancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case message_buttons::yes_no:
        case message_buttons::yes_no_default_no: return QMessageBox::Yes | QMessageBox::No;
        case message_buttons::yes_no_cancel:
        case message_buttons::yes_no_cancel_default_cancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case message_buttons::yes_all_no_cancel:
        case message_buttons::yes_all_no_cancel_default_no:
            return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The button Enter presses on a question that may lose something of the user's; nothing where
// Qt's own choice (Yes, else Ok) stands.
std::optional<QMessageBox::StandardButton> safe_default(message_buttons buttons) {
    switch (buttons) {
        case message_buttons::yes_no_default_no:
        case message_buttons::yes_all_no_cancel_default_no: return QMessageBox::No;
        case message_buttons::yes_no_cancel_default_cancel: return QMessageBox::Cancel;
        default: return std::nullopt;
    }
}

// Our windows in the order they last took the keyboard, the latest last.
std::vector<QPointer<QWidget>>& windows_by_activation() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void follow_activation() {
    static QPointer<QCoreApplication> followed;
    if (!qApp || followed == qApp) return;
    followed = qApp;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (!window) return;
        const QWidgetList tops = QApplication::topLevelWidgets();
        const auto top =
            std::find_if(tops.begin(), tops.end(), [window](QWidget* w) { return w->windowHandle() == window; });
        if (top == tops.end()) return;
        std::vector<QPointer<QWidget>>& windows = windows_by_activation();
        std::erase_if(windows, [&](const QPointer<QWidget>& w) { return !w || w == *top; });
        windows.emplace_back(*top);
    });
}

// The chooser's answer in the form the callers read: one path, or the folder and then each name
// after a NUL character when several files were chosen.
std::optional<std::string> answer(const file_chooser& chooser, int result) {
    const std::vector<std::string>& paths = chooser.chosen();
    if (result != QDialog::Accepted || paths.empty()) return std::nullopt;
    if (paths.size() == 1) return paths.front();
    std::string joined = parent_folder(paths.front());
    for (const std::string& path : paths) joined += '\0' + path.substr(path.rfind('/') + 1);
    return joined;
}

std::optional<std::string> choose_file(QWidget* owner, file_chooser_mode mode, const file_dialog_request& request) {
    file_chooser chooser(owner, mode, request.title, request.folder, request.file_name,
                         to_qt_file_filter(request.filter), qt_selected_filter(request.filter, request.filter_index));
    const int result = chooser.exec();
    hand_keyboard_back(owner);
    return answer(chooser, result);
}

}  // namespace

qt_prompts::qt_prompts(QWidget* parent) : parent_(parent) { follow_activation(); }

QWidget* qt_prompts::owner() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    // Between a window going (a progress bar as its work ends) and the window manager activating
    // the next, none is active: a box asked then belongs to the window the user was last in that
    // is still shown, not to the main window behind it.
    const std::vector<QPointer<QWidget>>& windows = windows_by_activation();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (*window && (*window)->isVisible()) return *window;
    return parent_;
}

message_answer qt_prompts::message_box(const std::string& text, message_buttons buttons, message_icon icon,
                                       const std::string& title) {
    // The text often quotes a file's name or a server's answer: set only once it is read as plain text.
    QWidget* const over = owner();
    QMessageBox box(qt_icon(icon), qt_text(title), QString(), qt_buttons(buttons), over);
    box.setTextFormat(Qt::PlainText);
    box.setText(qt_text(text));
    // Qt lets Escape and the close box press No on a Yes/No box. Backing out of a question such
    // as "save the changes?" must not answer it, so they press a Cancel button nobody sees.
    if (buttons == message_buttons::yes_no || buttons == message_buttons::yes_no_default_no)
        box.addButton(QMessageBox::Cancel)->hide();
    const std::optional<QMessageBox::StandardButton> safe = safe_default(buttons);
    if (safe) box.setDefaultButton(*safe);
    // A question pops up while the user types: what is typed on answers nothing.
    keep_typing_out_of_answers(box, safe ? box.button(*safe) : nullptr);
    const int pressed = box.exec();
    hand_keyboard_back(over);
    switch (pressed) {
        case QMessageBox::Yes: return message_answer::yes;
        case QMessageBox::YesToAll: return message_answer::yes_to_all;
        case QMessageBox::No: return message_answer::no;
        case QMessageBox::Ok: return message_answer::ok;
        default: return message_answer::cancel;
    }
}

std::optional<std::string> qt_prompts::input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) {
    QWidget* const over = owner();
    QInputDialog dialog(over);
    dialog.setWindowTitle(qt_text(title));
    dialog.setInputMode(QInputDialog::TextInput);
    // The prompt's label is made with its first text: made empty, it reads the prompt as plain text.
    dialog.setLabelText(QString());
    for (QLabel* label : dialog.findChildren<QLabel*>()) plain_text(label);
    dialog.setLabelText(qt_text(prompt));
    dialog.setTextValue(qt_text(default_text));
    const int result = dialog.exec();
    hand_keyboard_back(over);
    if (result != QDialog::Accepted) return std::nullopt;
    return utf8_bytes(dialog.textValue());
}

std::optional<std::string> qt_prompts::open_file(const file_dialog_request& request) {
    return choose_file(owner(), request.multiple ? file_chooser_mode::open_many : file_chooser_mode::open_one, request);
}

std::optional<std::string> qt_prompts::save_file(const file_dialog_request& request) {
    // Replacing an existing file is confirmed by the caller, in the system's words.
    return choose_file(owner(), file_chooser_mode::save, request);
}

std::optional<std::string> qt_prompts::pick_folder(const std::string& title, const std::string& folder) {
    QWidget* const over = owner();
    file_chooser chooser(over, file_chooser_mode::folder, title, folder, "");
    const int result = chooser.exec();
    hand_keyboard_back(over);
    std::optional<std::string> path = answer(chooser, result);
    if (path && !path->ends_with('/')) *path += '/';
    return path;
}

std::optional<colour_value> qt_prompts::pick_colour(colour_value initial) {
    QWidget* const over = owner();
    QColor c = QColorDialog::getColor(to_qcolor(initial), over);
    hand_keyboard_back(over);
    if (!c.isValid()) return std::nullopt;
    return to_colour_value(c);
}

}  // namespace dravik
