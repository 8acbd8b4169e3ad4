// A prompts double for tests: it answers from a script, in turn, and records every question.
// A question with no scripted answer, or with an answer of another kind, throws, so a test
// never blocks on a modal window and never passes on an unexpected prompt. So does a question
// that replaces, deletes or reloads something (as its words say) where Enter would answer Yes:
// every test that reaches one checks that two quick Enters lose nothing.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

enum class prompt_kind { message, input, open_file, save_file, folder, colour };

// Whether a question's words say that Yes replaces, deletes or reloads something.
bool loses_something_on_yes(std::string_view question);
// Whether Enter answers Yes (or Ok) on a box with `buttons`.
bool enter_answers_yes(message_buttons buttons);

struct asked_prompt {
    prompt_kind kind;
    std::string text;   // message or prompt text; the dialog title for pickers
    std::string title;
    message_buttons buttons = message_buttons::ok;
    message_icon icon = message_icon::none;
    std::string detail; // default text, filter or initial folder
    std::string file_name; // a file picker's initial file name
    int filter_index = 0;  // a file picker's starting filter
    std::string folder;    // a file picker's initial folder
};

class scripted_prompts final : public prompts {
public:
    scripted_prompts& answer_message(message_answer a);
    scripted_prompts& answer_input(std::optional<std::string> a);
    scripted_prompts& answer_open(std::optional<std::string> a);
    scripted_prompts& answer_save(std::optional<std::string> a);
    scripted_prompts& answer_folder(std::optional<std::string> a);
    scripted_prompts& answer_colour(std::optional<colour_value> a);

    const std::vector<asked_prompt>& asked() const { return asked_; }
    std::size_t unanswered() const { return script_.size(); }

    message_answer message_box(const std::string& text, message_buttons buttons, message_icon icon,
                               const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<std::string> open_file(const file_dialog_request& request) override;
    std::optional<std::string> save_file(const file_dialog_request& request) override;
    std::optional<std::string> pick_folder(const std::string& title, const std::string& folder) override;
    std::optional<colour_value> pick_colour(colour_value initial) override;

private:
    // One answer; only the field of its kind is read, and take() has checked the kind.
    struct scripted {
        prompt_kind kind;
        message_answer message = message_answer::ok;
        std::optional<std::string> text;
        std::optional<colour_value> colour;
    };
    scripted_prompts& push(scripted answer);
    scripted take(const asked_prompt& question);
    std::optional<std::string> file_picker(prompt_kind kind, const file_dialog_request& request);

    std::deque<scripted> script_;
    std::vector<asked_prompt> asked_;
};

}  // namespace dravik
