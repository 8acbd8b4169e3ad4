/*
 * Carries out the two snippet commands against one store and the code editor. Inserting lets the
 * free function mnusnippet_click work out a plan, and the list opens only when that plan asks for
 * it; the name picked there comes back by signal and is inserted. Editing runs a dialog over the
 * same store.
 */
#include "assist/ui/code_snippets.h"

#include "assist/snippet_insertion.h"
#include "assist/ui/snippet_editor_dialog.h"
#include "assist/ui/snippet_list.h"
#include "platform/twips.h"
#include "platform/ui/code_editor.h"

namespace dravik {

namespace {

// The list's top stands this far below the caret's top.
constexpr float list_drop_twips = 500;

}  // namespace

code_snippets::code_snippets(code_editor& editor, open_documents& documents, const std::string& program_folder,
                             prompts& ui, std::function<dialog_look()> look, command_registry& commands)
    : QObject(&editor),
      editor_(editor),
      documents_(documents),
      store_(program_folder),
      ui_(ui),
      look_(std::move(look)),
      list_(new snippet_list(editor.window())) {
    connect(list_, &snippet_list::chosen, this,
            [this](const std::string& name) { insert_chosen_snippet(documents_, store_, name); });
    connect(list_, &snippet_list::closed, this, [this] { editor_.setFocus(Qt::OtherFocusReason); });
    commands.add("mnusnippet_click", [this] { mnusnippet_click(); });
    commands.add("mnuedit_snippets_click", [this] { mnuedit_snippets_click(); });
}

void code_snippets::mnusnippet_click() {
    // The qualifier is needed: unqualified, the name would find this method, which takes no
    // arguments.
    const snippet_expansion plan = dravik::mnusnippet_click(documents_, store_);
    if (plan.what != snippet_expansion::action::show_list) return;
    // The caret point is in viewport coordinates, but the list is moved in those of its parent.
    const QPoint caret = editor_.viewport()->mapTo(list_->parentWidget(), editor_.caret_point());
    list_->show_names(plan.names, caret + QPoint(0, twips_to_pixels(list_drop_twips)));
}

void code_snippets::mnuedit_snippets_click() {
    frm_code_snippet dialog(store_, ui_, look_(), editor_.window());
    dialog.exec();
}

}  // namespace dravik
