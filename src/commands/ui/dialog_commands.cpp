/*
 * Runs every dialog command through one path, with a table row saying how each departs from it.
 * The constructor registers a handler per row, and each handler passes its row to run(). run()
 * takes the text before the dialog, waits for the dialog, puts the answer in where the dialog only
 * hands one over, and turns the difference between the two texts into one undo record. Dialog and
 * command talk through the shared last_inserted_text, so it is cleared before most showings and
 * read after them. Tool windows and the drop-down menu leave run() early, without a macro step or
 * undo record here.
 */
#include "commands/ui/dialog_commands.h"

#include <utility>

#include "commands/recordable_edit.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/page_title.h"
#include "shared/text_difference.h"

namespace dravik {

namespace {

using show = dialog_showing;
using variant = dialog_variant;

// A form element: its node of the element tree chosen, and the tree's click run, before showing.
dialog_command form_element(const char* name, const char* caption, int node) {
    // The order of the two parameters counts, because a factory applies them in sequence: for node
    // 3 it gets tvobj = "3" first and tvobj_Click second, so the click finds the node already
    // chosen.
    return {name, caption, "ins_form_obj", "Insert Form Element", show::modal, variant::inserts,
            {{"tvobj", std::to_string(node)}, {"tvobj_Click", ""}}};
}

// A row that leaves out its last fields gets variant inserts and no parameters. Empty captions
// occur only in tool and dropdown_menu rows, which return from run() before a caption is used; a
// row of another variant needs one for its undo record. Windows are tracked by dialog name, not by
// command, so rows sharing a dialog, such as the link and Flash rows with linkins, share one open
// window, and parameters count only when that window is made.
const dialog_command table[] = {
    // Insert dialogs.
    {"mnulink_click", "Insert Link", "linkins", "Insert Link", show::modal},
    {"mnuemail_click", "Insert Email Link", "link_email", "Insert email link", show::modal},
    {"mnudate_click", "Insert Date", "insert_date", "Insert Date", show::wait_while_shown, variant::modeless_insert},
    {"mnunanchor_click", "Insert Anchor", "insert_named_anchor", "Insert named anchor", show::modal},
    {"mnu_insert_picture_click", "Insert Picture", "insimg", "Insert Image", show::modal},
    {"mnurolloverimage_click", "Insert Rollover Image", "rollover_image", "Insert Rollover Image", show::modal},
    {"mnudepressibleimage_click", "Insert Depressible Image", "frmimaged", "Insert Depressible Image", show::modal},
    {"mnuimageplaceholder_click", "Insert Image Placeholder", "insimageph", "Insert Image Placeholder", show::modal},
    {"mnuqcolor_click", "Insert Quick Color", "safecolormap", "Choose Color", show::modal, variant::quick_colour},
    {"mnuspecialch_click", "Insert Special Character", "special_character", "Insert special character", show::modal,
     variant::special_character},
    {"mnulistfrm_click", "Insert List", "listfrm", "List Wizard", show::modal},
    {"mnuflash_click", "Insert Flash", "linkins", "Insert Flash", show::modal, variant::inserts,
     {{"FORM_MODE", "2"}, {"caption", "Insert Flash"}}},
    {"mnuappletjava_click", "Insert Java Applet", "ins_applet", "Insert Applet", show::modal},
    {"mnuactivecomponent_click", "Insert Activex Component", "frmcontrols", "Insert Activex Component", show::modal,
     variant::answer_coloured},
    {"mnudhtmlmenu_click", "Insert DHTML Menu", "frmjsmenu", "Insert DHTML Menu", show::modal},
    {"mnudottedline_click", "Insert Line", "frmdotline", "Insert Line", show::wait_while_shown},
    {"mnu_insert_meta_click", "Insert Meta Information", "metafrm", "Insert Meta Data", show::modal,
     variant::head_insert},
    {"mnutable_click", "Insert Table", "tableins", "Insert Table", show::modal},
    {"mnuimpdata_click", "Import Tabular Data", "tabular_data", "Import Tabular Data", show::wait_for_flag},
    {"mnufrwiz_click", "Frame Wizard", "frmwiz", "Frame Wizard", show::modal, variant::frameset},
    {"mnu_insert_css_click", "Insert CSS Style", "frmcss", "Insert CSS", show::modal, variant::head_insert},
    {"mnupageprop_click", "Page Properties", "page_properties", "Page Properties", show::modal},
    {"mnucleanup_click", "Clean Up Document", "cleanuphtml", "Clean Up", show::wait_while_shown},
    {"mnutreptable_click", "Insert Repeated Table", "templ_reptable", "Insert Repeated Table", show::wait_while_shown},
    {"mnufonteditlist_click", "", "frmeditfontlist", "Edit Menu Fonts", show::modal, variant::tool},
    // Form elements.
    form_element("mnuformtextfield_click", "Insert Text Field", 1),
    form_element("mnuformpassword_click", "Insert Password Field", 2),
    form_element("mnuformcheckbox_click", "Insert Checkbox", 3),
    form_element("mnuformradio_click", "Insert Radio Button", 4),
    form_element("mnuformsubmit_click", "Insert Submit Button", 5),
    form_element("mnuformreset_click", "Insert Reset Button", 6),
    form_element("mnuformfile_click", "Insert File Field", 7),
    form_element("mnuformhidden_click", "Insert Hidden Field", 8),
    form_element("mnuformimage_click", "Insert Image Field", 9),
    form_element("mnuformbutton_click", "Insert Button", 10),
    form_element("mnuformtextarea_click", "Insert Text Area", 11),
    {"mnuform_click", "Insert Form", "ins_form", "Insert Form", show::modal},
    {"mnuformselect_click", "Insert Option List", "ins_form_list", "Insert Option List", show::modal,
     variant::option_list},
    // Tool windows and wizards.
    {"mnumona_click", "", "frmmona", "About", show::modal, variant::tool},
    {"mnupreferences_click", "", "frm_options", "Options", show::modeless, variant::tool},
    {"mnuoptions_click", "", "frm_options", "Options", show::modeless, variant::tool},
    {"mnuepeditbrowserlist_click", "", "frm_options", "Options", show::modeless, variant::tool,
     {{"page", "Preview in browser"}}},
    {"mnuthumbnails_click", "", "createthumb", "Create Webpage with Thumbnails", show::modal, variant::tool},
    {"mnuthumb_click", "", "createthumb", "Create Webpage with Thumbnails", show::modeless, variant::tool},
    {"mnuftpclient_click", "", "ftpfrm_servers", "Connect to Server", show::modal, variant::tool},
    {"mnuftp_click", "", "ftpfrm", "FTP", show::modeless, variant::tool},
    {"mnuchklinks_click", "", "linkvalidate", "Validate Project Links", show::modeless, variant::tool},
    {"mnudocweight_click", "", "document_weight", "Document Weight", show::modeless, variant::tool},
    {"mnucssnewtag_click", "", "frmprecss", "Insert CSS Style", show::modeless, variant::tool},
    {"mnutableformat_click", "", "table_autoformat", "Table Autoformat", show::modeless, variant::tool},
    {"mnudropdownmenu_click", "", "frm_dropdownmenu", "Insert Dropdown Menu", show::modal, variant::dropdown_menu},
};

// A pure insertion found a little later than where it was made (its first bytes equal those that
// follow it) is described from `point` when that describes it equally well.
void slide_insertion_to(text_change& change, std::string_view after, std::size_t point) {
    // Only a pure insertion lying after `point` can slide back; a replacement, or a change already
    // at or before `point`, stays as it is.
    if (!change.removed.empty() || point >= change.start) return;
    const std::size_t n = change.inserted.size();
    if (point + n > after.size()) return;
    // Sliding is valid when the bytes from `point` to the start recur right after the shifted
    // insertion. With "<frameset>" put between "</head>" and "<body>", a comparison that matches
    // the longest common beginning gives start 8 and "frameset><". With point 7 and n 10, the one
    // byte at 17 and the one at 7 are both "<", so the change becomes start 7 and "<frameset>".
    if (after.substr(point + n, change.start - point) != after.substr(point, change.start - point)) return;
    change.inserted = std::string(after.substr(point, n));
    change.start = point;
}

bool records_macro(variant v) { return v != variant::option_list && v != variant::tool && v != variant::dropdown_menu; }
// For these variants the dialog leaves the page alone and run() inserts the answer through
// put_answer(); listing a dialog here that also writes the page itself would insert its markup
// twice.
bool answers_only(variant v) {
    return v == variant::quick_colour || v == variant::special_character || v == variant::answer_coloured;
}

}  // namespace

std::span<const dialog_command> dialog_command_table() { return table; }

dialog_commands::dialog_commands(dialog_command_services services, command_registry& commands)
    : services_(std::move(services)) {
    // The handler keeps a reference to the row, which is sound because the table has static
    // storage, and `this`, so this object must outlive the registry's use of its handlers.
    for (const dialog_command& row : table) commands.add(row.name, [this, &row] { run(row); });
}

void dialog_commands::run(const dialog_command& row) {
    dialog_interface& dialogs = services_.dialogs;
    // Run again while its window is open (during its own wait, too), a command only brings it forward.
    if (dialogs.open_window(row.dialog) || row.variant == variant::tool) {
        dialogs.show(row.dialog, row.dialog_caption, row.showing, row.parameters);
        return;
    }
    open_documents& documents = services_.documents;
    const clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    // A reference, not a copy: the dialog writes this same string while it is shown, and the tests
    // after the showing read the new value.
    std::string& answer = services_.hand_over.last_inserted_text;
    if (row.variant == variant::dropdown_menu) {
        if (!saved_once()) return;
        answer.clear();
        dialogs.show(row.dialog, row.dialog_caption, row.showing, row.parameters);
        return;
    }
    editor& text = documents.text_editor();
    // The number is kept for the comparison after the wait, since the document behind the pointer
    // may be closed by then.
    const std::int32_t document = shown->number;
    const text_range selection = text.selection();
    const bool macro = records_macro(row.variant);
    if (macro) {
        // The frame wizard's step starts at the frameset position, where its markup goes.
        if (row.variant == variant::frameset && documents.hooks().macro_recording()) {
            text.set_selection({insertion_offset_after_head(text), 0});
            take_macro_snapshot(documents, row.caption);
            // The selection goes back before the dialog opens, so the move serves the snapshot
            // alone.
            text.set_selection(selection);
        } else {
            take_macro_snapshot(documents, row.caption);
        }
    }
    const std::string before(text.text());
    // Clearing makes an empty string mean "no answer" afterwards; a value left by an earlier
    // command would otherwise be inserted again when the user cancels.
    if (row.variant != variant::option_list) answer.clear();
    // Every row that gets this far uses a waiting showing, so the dialog has closed or cleared its
    // wait flag on return. A modeless row would be compared before the user had done anything.
    const dialog_outcome outcome = dialogs.show(row.dialog, row.dialog_caption, row.showing, row.parameters);
    // A modeless wait lets the user close or switch documents: the step belongs to this one only.
    const clscodewindow* now = documents.shown_document();
    const bool same_document = now && now->number == document;
    // The outcome is `closed` for a cancelled dialog too, so the non-empty answer is what tells an
    // OK from a cancel.
    if (same_document && answers_only(row.variant) && outcome == dialog_outcome::closed && !answer.empty())
        put_answer(row);
    const bool macro_last = row.variant == variant::quick_colour || row.variant == variant::head_insert;
    // The step closes the snapshot taken above, even when the dialog changed nothing or another
    // document is now shown. For quick_colour and head_insert it waits until the undo record is
    // pushed and the editor has the focus.
    if (macro && !macro_last) record_macro_step(documents);
    // A save during the wait closes the dialog unanswered; the dates it refreshed are no insertion.
    const bool inserted_nothing = row.variant == variant::modeless_insert && answer.empty();
    if (same_document && !inserted_nothing) {
        // Comparing whole texts covers both kinds of dialog, those that edited the page themselves
        // and those whose answer was just put in; equal texts push no undo record.
        text_change change = change_between(before, text.text());
        if (row.variant == variant::frameset)
            slide_insertion_to(change, text.text(), insertion_offset_after_head(text));
        if (!change.inserted.empty() || !change.removed.empty()) {
            push_undo_record(documents, undo_step(std::move(change), row.caption));
            // The editor changed behind a modal window: its line numbers follow only the next key,
            // and the title box only the next switch of documents.
            documents.hooks().drawnumbers();
            documents.hooks().show_page_title(get_document_title(text.text()));
        }
        // The caret lands after the inserted text with nothing selected: a selection starting at
        // 40 and the answer "&copy;" give 46.
        if (row.variant == variant::special_character)
            text.set_selection({selection.start + (outcome == dialog_outcome::closed ? answer.size() : 0), 0});
        if (row.variant == variant::quick_colour || row.variant == variant::head_insert) services_.focus_editor();
    }
    if (macro && macro_last) record_macro_step(documents);
}

void dialog_commands::put_answer(const dialog_command& row) {
    // A copy, because insert_markup() also receives the hand-over values that own this string.
    const std::string markup = services_.hand_over.last_inserted_text;
    insert_markup(services_.documents, services_.hand_over, markup,
                  {.colour = row.variant == variant::answer_coloured});
}

// Needs a shown document, which run() has checked. A document that is not new passes without a
// question, and any answer but yes ends the command.
bool dialog_commands::saved_once() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()->new_doc) return true;
    const message_answer asked = services_.prompts.message_box(save_first_text, message_buttons::yes_no, message_icon::none, save_first_title);
    if (asked != message_answer::yes) return false;
    documents.hooks().save_document_as();
    // The document is looked up again and its new_doc flag decides, so a save the user abandoned,
    // which leaves the document new, counts as not saved.
    const clscodewindow* shown = documents.shown_document();
    return shown && !shown->new_doc;
}

}  // namespace dravik
