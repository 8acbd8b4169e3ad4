#include "platform/scripted_prompts.h"

namespace dravik {

namespace {
const char* kind_name(prompt_kind kind) {
    switch (kind) {
        case prompt_kind::message: return "message box";
        case prompt_kind::input: return "input box";
        case prompt_kind::open_file: return "open-file picker";
        case prompt_kind::save_file: return "save-file picker";
        case prompt_kind::folder: return "folder picker";
        case prompt_kind::colour: return "colour dialog";
    }
    return "prompt";
}
}  // namespace

scripted_prompts::answer scripted_prompts::take(const asked_prompt& question) {
    asked_.push_back(question);
    if (script_.empty())
        throw std::logic_error(std::string("unscripted ") + kind_name(question.kind) + ": " + question.text);
    scripted next = std::move(script_.front());
    script_.pop_front();
    if (next.kind != question.kind)
        throw std::logic_error(std::string("scripted a ") + kind_name(next.kind) + " but got a " +
                               kind_name(question.kind) + ": " + question.text);
    return next.value;
}

message_answer scripted_prompts::message_box(const std::string& text, message_buttons buttons,
                                             message_icon icon, const std::string& title) {
    return std::get<message_answer>(take({prompt_kind::message, text, title, buttons, icon, ""}));
}

std::optional<std::string> scripted_prompts::input_box(const std::string& prompt, const std::string& title,
                                                       const std::string& default_text) {
    return std::get<std::optional<std::string>>(
        take({prompt_kind::input, prompt, title, message_buttons::ok_cancel, message_icon::none, default_text}));
}

std::optional<std::string> scripted_prompts::file_picker(prompt_kind kind, const file_dialog_request& request) {
    return std::get<std::optional<std::string>>(take({kind, request.title, request.title, message_buttons::ok_cancel,
                                                      message_icon::none, request.filter, request.file_name,
                                                      request.filter_index}));
}

std::optional<std::string> scripted_prompts::open_file(const file_dialog_request& request) {
    return file_picker(prompt_kind::open_file, request);
}

std::optional<std::string> scripted_prompts::save_file(const file_dialog_request& request) {
    return file_picker(prompt_kind::save_file, request);
}

std::optional<std::string> scripted_prompts::pick_folder(const std::string& title, const std::string& folder) {
    return std::get<std::optional<std::string>>(
        take({prompt_kind::folder, title, title, message_buttons::ok_cancel, message_icon::none, folder}));
}

std::optional<colour_value> scripted_prompts::pick_colour(colour_value initial) {
    return std::get<std::optional<colour_value>>(take({prompt_kind::colour, "", "", message_buttons::ok_cancel,
                                                       message_icon::none, std::to_string(initial)}));
}

}  // namespace dravik
