#include "editor/ui/editbox_handling.h"

#include "editor/undo_commands.h"
#include "editor/ui/caret_status_label.h"
#include "editor/ui/document_area.h"
#include "editor/ui/editbox_wiring.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/ui/code_editor.h"

namespace dravik {

editbox_handling::editbox_handling(document_area& area, const tag_dictionary& tags, dravik::prompts& prompts,
                                   QWidget& label_parent)
    : area_(area), label_(new caret_status_label(&label_parent)) {
    editbox_hooks hooks;
    open_documents& documents = area.documents();
    hooks.push_undo_record = [&documents](const merged_edit& step, const std::string& caption) {
        clsundo record{step.inserted, step.removed, static_cast<std::int32_t>(step.start), caption};
        if (is_plain_typing(step, caption))
            push_typed_record(documents, std::move(record));
        else
            push_undo_record(documents, std::move(record));
    };
    hooks.end_typing_run = [&documents] { end_typing_run(documents); };
    hooks.drawnumbers = [&area] { area.gutter().drawnumbers(); };
    hooks.show_caret_position = [this] { show_caret_position(); };
    events_ = std::make_unique<editbox_events>(
        editbox_services{area.editor(), switches_, tags, completion_, attribute_lists_, prompts}, std::move(hooks));
    connect_editbox_events(area.editor(), *events_);
    // The caret also moves without a key or a click in the editor: a tab switch, an opened page,
    // a search result, a command's insertion. The label follows every move.
    code_editor& editor = area.editor();
    QObject::connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, label_, [label = label_, &editor](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_SELECTION) label->show_caret_position(editor);
    });
}

void editbox_handling::show_caret_position() { label_->show_caret_position(area_.editor()); }

}  // namespace dravik
