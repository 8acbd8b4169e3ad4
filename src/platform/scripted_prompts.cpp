/*
 * Plays back queued answers to the prompts a test raises. The answer_ methods append to one queue
 * through push(), and each prompt method packs its arguments into an asked_prompt and hands it to
 * take(), which records the question, pops the front answer and checks its kind. Answers must
 * therefore be queued before the code under test asks, in the order it will ask. Message boxes
 * pass one more check, on their wording and default button, before they reach the queue.
 */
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
    // Reached only by a value outside the enum; without it such a value would run off the end of
    // the function.
    return "prompt";
}
}  // namespace

scripted_prompts& scripted_prompts::push(scripted answer) {
    script_.push_back(std::move(answer));
    return *this;
}

scripted_prompts& scripted_prompts::answer_message(message_answer a) {
    return push({prompt_kind::message, a, {}, {}});
}
// An empty optional is an answer too: it takes its place in the queue and comes back to the asker
// as no text.
scripted_prompts& scripted_prompts::answer_input(std::optional<std::string> a) {
    return push({prompt_kind::input, {}, std::move(a), {}});
}
scripted_prompts& scripted_prompts::answer_open(std::optional<std::string> a) {
    return push({prompt_kind::open_file, {}, std::move(a), {}});
}
scripted_prompts& scripted_prompts::answer_save(std::optional<std::string> a) {
    return push({prompt_kind::save_file, {}, std::move(a), {}});
}
scripted_prompts& scripted_prompts::answer_folder(std::optional<std::string> a) {
    return push({prompt_kind::folder, {}, std::move(a), {}});
}
scripted_prompts& scripted_prompts::answer_colour(std::optional<colour_value> a) {
    return push({prompt_kind::colour, {}, {}, a});
}

scripted_prompts::scripted scripted_prompts::take(const asked_prompt& question) {
    // Recorded before either check, so asked() also holds the question that made this throw.
    asked_.push_back(question);
    if (script_.empty())
        throw std::logic_error(std::string("unscripted ") + kind_name(question.kind) + ": " + question.text);
    scripted next = std::move(script_.front());
    script_.pop_front();
    // The answer has already left the queue here, so after a mismatch unanswered() no longer
    // counts it.
    if (next.kind != question.kind)
        throw std::logic_error(std::string("scripted a ") + kind_name(next.kind) + " but got a " +
                               kind_name(question.kind) + ": " + question.text);
    return next;
}

// Looks for the words anywhere, even inside longer ones: "File was Deleted" is lowered and matches
// "delete". Only ASCII letters are lowered; other bytes stay as they are.
bool loses_something_on_yes(std::string_view question) {
    std::string lower(question);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* word : {"replace", "delete", "reload", "remove", "overwrite", "save over"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// The switch has no default label, so a compiler can warn when a new button set is not sorted into
// one of the two groups.
bool enter_answers_yes(message_buttons buttons) {
    switch (buttons) {
        case message_buttons::ok:
        case message_buttons::ok_cancel:
        case message_buttons::yes_no:
        case message_buttons::yes_no_cancel:
        case message_buttons::yes_all_no_cancel: return true;
        case message_buttons::yes_no_default_no:
        case message_buttons::yes_no_cancel_default_cancel:
        case message_buttons::yes_all_no_cancel_default_no: return false;
    }
    return true;
}

message_answer scripted_prompts::message_box(const std::string& text, message_buttons buttons,
                                             message_icon icon, const std::string& title) {
    const asked_prompt question{prompt_kind::message, text, title, buttons, icon, ""};
    // A box with Ok alone tells; it asks nothing.
    if (buttons != message_buttons::ok && enter_answers_yes(buttons) && loses_something_on_yes(text)) {
        // take() is not reached on this path, so the question is recorded here and the scripted
        // answer stays queued. "Delete it?" with yes_no ends here; with yes_no_default_no it goes
        // on to take().
        asked_.push_back(question);
        throw std::logic_error("a question that replaces, deletes or reloads must not answer Yes to Enter: " + text);
    }
    return take(question).message;
}

std::optional<std::string> scripted_prompts::input_box(const std::string& prompt, const std::string& title,
                                                       const std::string& default_text) {
    return take({prompt_kind::input, prompt, title, message_buttons::ok_cancel, message_icon::none, default_text}).text;
}

std::optional<std::string> scripted_prompts::file_picker(prompt_kind kind, const file_dialog_request& request) {
    // The title serves as the text as well, so the errors thrown by take() can tell which picker
    // was asked for.
    return take({kind, request.title, request.title, message_buttons::ok_cancel, message_icon::none, request.filter,
                 request.file_name, request.filter_index, request.folder})
        .text;
}

std::optional<std::string> scripted_prompts::open_file(const file_dialog_request& request) {
    return file_picker(prompt_kind::open_file, request);
}

std::optional<std::string> scripted_prompts::save_file(const file_dialog_request& request) {
    return file_picker(prompt_kind::save_file, request);
}

std::optional<std::string> scripted_prompts::pick_folder(const std::string& title, const std::string& folder) {
    return take({prompt_kind::folder, title, title, message_buttons::ok_cancel, message_icon::none, folder}).text;
}

std::optional<colour_value> scripted_prompts::pick_colour(colour_value initial) {
    // The starting colour is kept as text in detail, where a test can read it from asked().
    return take({prompt_kind::colour, "", "", message_buttons::ok_cancel, message_icon::none, std::to_string(initial)})
        .colour;
}

}  // namespace dravik
