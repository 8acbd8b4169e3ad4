// The prompts the user sees: Qt message boxes, input boxes, file, folder and colour dialogs.
#pragma once

#include "platform/prompts.h"

class QWidget;

namespace dravik {

class qt_prompts final : public prompts {
public:
    // Starts following which of the program's windows takes the keyboard, for owner().
    explicit qt_prompts(QWidget* parent = nullptr);
    void set_parent(QWidget* parent) { parent_ = parent; }

    message_answer message_box(const std::string& text, message_buttons buttons, message_icon icon,
                               const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<std::string> open_file(const file_dialog_request& request) override;
    std::optional<std::string> save_file(const file_dialog_request& request) override;
    std::optional<std::string> pick_folder(const std::string& title, const std::string& folder) override;
    std::optional<colour_value> pick_colour(colour_value initial) override;

private:
    // The window in front, so that a prompt of a tool window centres on it and hands the focus
    // back to it; when none of ours is active, the last one active that is still shown, else the
    // main window.
    QWidget* owner() const;

    QWidget* parent_;
};

}  // namespace dravik
