// The key handling of the main window's code editor: its handlers with the switches and parser
// lists they share with the completion list, the colouring and the property panel, the caret
// status label, and their ties to the open documents and the gutter.
#pragma once

#include <memory>

#include "editor/editbox_events.h"
#include "editor/editor_switches.h"
#include "platform/prompts.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"
#include "shared/tag_recognition.h"

class QWidget;

namespace dravik {

class caret_status_label;
class document_area;

class editbox_handling {
public:
    // The caret status label is made a child of `label_parent`. `area` and `tags` outlive this
    // object; the handlers run from the next key on.
    editbox_handling(document_area& area, const tag_dictionary& tags, dravik::prompts& prompts,
                     QWidget& label_parent);
    editbox_handling(const editbox_handling&) = delete;
    editbox_handling& operator=(const editbox_handling&) = delete;

    editor_switches& switches() { return switches_; }
    completion_values& completion() { return completion_; }
    tag_attribute_lists& attribute_lists() { return attribute_lists_; }
    // The calls into the colouring, completion, property panel, preview and macro recorder.
    editbox_hooks& hooks() { return events_->hooks(); }
    editbox_events& events() { return *events_; }
    caret_status_label& caret_label() const { return *label_; }

    void show_caret_position();

private:
    document_area& area_;
    editor_switches switches_;
    completion_values completion_;
    tag_attribute_lists attribute_lists_;
    caret_status_label* label_;
    std::unique_ptr<editbox_events> events_;
};

}  // namespace dravik
