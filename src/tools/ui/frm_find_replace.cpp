/*
 * Runs a find-and-replace dialog whose searches select their match in the code editor. Find Next
 * and Replace both pass through find_next, which lets route_for choose between the shown document,
 * a walk over the open ones and nothing, and leaves the outcome in found_. The walk's position and
 * last match stay in walk_ and walk_match_, so a later Find Next can go on from there while that
 * match is still selected. Replace All changes the shown document in one step, or walks the open
 * ones with messages held back.
 */
#include "tools/ui/frm_find_replace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "shared/scoped_switch.h"
#include "shared/ui/dialog_controls.h"
#include "tools/document_replacement.h"
#include "tools/ui/named_control.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

QComboBox* text_box(QWidget* owner, const char* name) {
    auto* box = named(new QComboBox(owner), QLatin1String(name));
    box->setEditable(true);
    // Only the window's own searches add to the list, by its own rule.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// An earlier text goes at the end of a box's list unless the list begins with it.
void keep_in_list(QComboBox& box, const std::string& text) {
    // Adding the first item to an empty box makes it current and overwrites the edit text, so the
    // typed text is saved and put back. Only the first entry is compared: with "a" and "b" listed,
    // another "a" is skipped but another "b" is added again.
    const QString entry = QString::fromUtf8(text.c_str());
    if (entry.isEmpty() || (box.count() > 0 && box.itemText(0) == entry)) return;
    const QString typed = box.currentText();
    box.addItem(entry);
    box.setEditText(typed);
}

}  // namespace

// The controls have the dialog or its group box as parent, which deletes them; the pointers kept
// as fields own nothing.
frmFindReplace::frmFindReplace(find_replace_services services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmFindReplace"));
    setWindowTitle(QStringLiteral("Find and Replace"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    auto* lblFindWhat = named(plain_text(new QLabel(QStringLiteral("Fi&nd what:"), this)), QStringLiteral("lblFindWhat"));
    cboFindWhat_ = text_box(this, "cboFindWhat");
    lblFindWhat->setBuddy(cboFindWhat_);
    auto* lblReplace = named(plain_text(new QLabel(QStringLiteral("Replace wi&th:"), this)), QStringLiteral("lblReplace"));
    cboReplaceWith_ = text_box(this, "cboReplaceWith");
    lblReplace->setBuddy(cboReplaceWith_);

    auto* cmdFindNext = named(new QPushButton(QStringLiteral("&Find Next"), this), QStringLiteral("cmdFindNext"));
    // Enter in either box presses this button.
    cmdFindNext->setDefault(true);
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"));
    auto* cmdReplace = named(new QPushButton(QStringLiteral("&Replace"), this), QStringLiteral("cmdReplace"));
    auto* cmdReplaceAll = named(new QPushButton(QStringLiteral("Replace &All"), this), QStringLiteral("cmdReplaceAll"));

    auto* Frame1 = named(new QGroupBox(QStringLiteral("Search In"), this), QStringLiteral("Frame1"));
    auto* where_column = new QVBoxLayout(Frame1);
    const char* places[] = {"This document", "Open documents", "Site documents"};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons exclude each other among siblings, so sharing Frame1 as parent is what
        // keeps one place chosen. The index is the one scope() tests.
        chkwhere_[i] = named(new QRadioButton(QString::fromUtf8(places[i]), Frame1), QStringLiteral("chkwhere_%1").arg(i));
        where_column->addWidget(chkwhere_[i]);
    }
    chkwhere_[0]->setChecked(true);

    auto* option_column = new QVBoxLayout;
    // The order matters: options() passes the boxes on by index, so a caption moved here changes
    // which option it sets.
    const char* captions[] = {"Matc&h Case", "Find &Whole Words Only", "Find in Se&lection Only", "Search Backwards"};
    for (int i = 0; i < 4; ++i) {
        chkOption_[i] = named(new QCheckBox(QString::fromUtf8(captions[i]), this), QStringLiteral("chkOption_%1").arg(i));
        option_column->addWidget(chkOption_[i]);
    }
    option_column->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblFindWhat, 0, 0);
    grid->addWidget(cboFindWhat_, 0, 1, 1, 2);
    grid->addWidget(lblReplace, 1, 0);
    grid->addWidget(cboReplaceWith_, 1, 1, 1, 2);
    grid->addWidget(Frame1, 2, 0, 1, 2);
    grid->addLayout(option_column, 2, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdFindNext, cmdCancel, cmdReplace, cmdReplaceAll}) buttons->addWidget(button);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 3, 1);
    grid->setColumnStretch(2, 1);

    // Comes before the size is taken, because the look may change what sizeHint() returns. At 15
    // twips a pixel, 6480 × 2550 twips are 432 × 170 pixels.
    customize_form(*this, services_.look);
    // 6480 × 2550 twips, or what the captions need where the font is larger.
    setFixedSize(sizeHint().expandedTo(QSize(432, 170)));

    connect(cmdFindNext, &QPushButton::clicked, this, &frmFindReplace::cmdFindNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFindReplace::cmdcancel_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmFindReplace::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmFindReplace::cmdReplaceAll_Click);
}

std::string frmFindReplace::find_text() const { return text_of(*cboFindWhat_); }
std::string frmFindReplace::replace_text() const { return text_of(*cboReplaceWith_); }

// The first place is the fallback, so its button needs no test of its own.
find_replace_scope frmFindReplace::scope() const {
    if (chkwhere_[1]->isChecked()) return find_replace_scope::open_documents;
    if (chkwhere_[2]->isChecked()) return find_replace_scope::site_documents;
    return find_replace_scope::this_document;
}

find_replace_options frmFindReplace::options() const {
    return {chkOption_[0]->isChecked(), chkOption_[1]->isChecked(), chkOption_[2]->isChecked(),
            chkOption_[3]->isChecked()};
}

// The test runs before find_next, which may itself move the selection and so make the walk look
// abandoned.
void frmFindReplace::cmdFindNext_Click() { find_next(walk_stands_at_its_match()); }

// Moving the caret, selecting something else or changing to another document makes this false, and
// the next search then begins a new walk at the caret. The order of the tests matters: the
// optionals and the shown document are checked before they are used.
bool frmFindReplace::walk_stands_at_its_match() const {
    return walk_ && walk_match_ && services_.documents.shown_document() &&
           services_.documents.current_doc_slot() == walk_match_->document &&
           services_.documents.text_editor().selection() == walk_match_->range;
}

void frmFindReplace::find_next(bool go_on_walking) {
    // Cleared before any early return, so that cmdReplace_Click and walk_every_match never act on
    // the result of an earlier search.
    found_ = false;
    if (!services_.documents.shown_document()) return;
    editor& shown = services_.documents.text_editor();
    // The search starts from the editor's selection, so any step over it must be set in the editor
    // before a route is taken.
    const text_range stepped = step_over_selected_find_text(shown.text(), find_text(), shown.selection());
    if (stepped != shown.selection()) shown.set_selection(stepped);
    const find_replace_options wanted = options();
    switch (route_for(scope(), wanted)) {
        case find_next_route::nothing: return;
        case find_next_route::shown_document: find_in_shown_document(wanted); return;
        case find_next_route::open_documents_forward: find_in_open_documents(false, go_on_walking); return;
        case find_next_route::open_documents_backward: find_in_open_documents(true, go_on_walking); return;
    }
}

// Unlike the walk over the open documents, this leaves the window open and the find text in its
// box, ready for the next press.
void frmFindReplace::find_in_shown_document(const find_replace_options& wanted) {
    editor& shown = services_.documents.text_editor();
    const std::string find = find_text();
    const std::optional<text_range> match = find_from_caret(shown.text(), occurrence_finder(find, wanted.match_case),
                                                            wanted.search_backwards, shown.selection(),
                                                            wanted.selection_only);
    if (match) {
        shown.set_selection(*match);
        found_ = true;
    } else if (!quiet_) {
        services_.prompts.message_box(find, message_buttons::ok, message_icon::none, not_found_title);
    }
    keep_in_list(*cboFindWhat_, find);
}

// Starts a new walk at the caret unless the caller goes on with one in the same direction; turning
// Search Backwards on or off therefore starts afresh. Found or not, the window is hidden and the
// find box emptied, so a caller that searches again must first put the text back.
void frmFindReplace::find_in_open_documents(bool backwards, bool go_on_walking) {
    open_documents& documents = services_.documents;
    editor& shown = documents.text_editor();
    const std::string find = find_text();
    if (!go_on_walking || !walk_ || walk_->backwards != backwards)
        walk_ = document_walk::starting_at(documents.current_doc_slot(), shown.text(), shown.selection().start, backwards);
    // The shown document is read in the editor, the others in their records.
    std::vector<std::string_view> texts;
    // Texts are gathered in the order of code_window_col(), so the document number of a match also
    // indexes that collection. The loop takes each record by reference because the shown one is
    // recognised by its address. The views point into the editor and the records, so the search
    // must run before any tab changes.
    for (const clscodewindow& record : documents.code_window_col())
        texts.push_back(&record == documents.shown_document() ? shown.text() : std::string_view(record.rtfText.text));
    walk_match_ = walk_open_documents(texts, *walk_, occurrence_finder(find, options().match_case));
    if (walk_match_) {
        const clscodewindow& record = documents.code_window_col()[static_cast<std::size_t>(walk_match_->document)];
        // The tab comes first: the range belongs to the match's document, and selecting before the
        // change would mark that range in the document shown until then.
        if (&record != documents.shown_document()) documents.ebtab_TabClick(record.tab_index);
        shown.set_selection(walk_match_->range);
        found_ = true;
    } else if (!quiet_) {
        services_.prompts.message_box(find, message_buttons::ok, message_icon::none, not_found_title);
    }
    hide();
    // Must come before the clearing, since keep_in_list puts the typed text back into the box.
    keep_in_list(*cboFindWhat_, find);
    cboFindWhat_->clearEditText();
}

// Searches first, so what gets replaced is the match just selected and not what the user had
// selected before. Without a match nothing changes, and the replacement text does not enter the
// list.
void frmFindReplace::cmdReplace_Click() {
    cmdFindNext_Click();
    if (!found_) return;
    const std::string replacement = replace_text();
    replace_selection(replacement);
    keep_in_list(*cboReplaceWith_, replacement);
}

void frmFindReplace::replace_selection(const std::string& replacement) {
    editor& shown = services_.documents.text_editor();
    // Copied before the change, because the new caret is reckoned from the old start: a match at
    // 10 replaced by 5 bytes leaves the caret at 15 with nothing selected.
    const text_range selection[] = {shown.selection()};
    replace_in_document(services_.documents, *services_.documents.shown_document(), selection, replacement);
    shown.set_selection({selection[0].start + replacement.size(), 0});
}

void frmFindReplace::cmdReplaceAll_Click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    editor& shown = documents.text_editor();
    // Caret and document are noted before anything moves, for the return at the end.
    const std::size_t caret = shown.selection().start;
    const int first_document = documents.current_doc_slot();
    // A walk over the open documents takes its start from this caret. The minimum keeps it at 0 in
    // an empty document.
    shown.set_selection({std::min<std::size_t>(1, shown.length()), 0});
    // Held until the method returns, so it spans the walk's tab changes and the return to the
    // first document.
    const scoped_window_update_lock hold(services_.redraw_lock, services_.code_editor);
    const find_replace_scope where = scope();
    // Site documents have no search: the caret stays where the step above put it.
    if (where == find_replace_scope::site_documents) return;
    // Both texts are copied now, because the walk empties the find box after each search.
    const std::string find = find_text();
    const std::string replacement = replace_text();
    int count = 0;
    if (where == find_replace_scope::this_document) {
        count = static_cast<int>(replace_all_in_shown_document(find, replacement));
    } else {
        walk_every_match(find);
    }
    services_.prompts.message_box(std::to_string(count) + " replacements were made", message_buttons::ok,
                                  message_icon::none, replace_all_title);
    keep_in_list(*cboReplaceWith_, replacement);
    cboReplaceWith_->clearEditText();
    hide();
    // The walk leaves the last match's document shown; the caret goes back where it was.
    if (documents.current_doc_slot() != first_document && first_document < static_cast<int>(documents.code_window_col().size()))
        documents.ebtab_TabClick(documents.code_window_col()[static_cast<std::size_t>(first_document)].tab_index);
    // The text may have become shorter: a caret from 40 goes to 30 when only 30 bytes are left.
    shown.set_selection({std::min(caret, shown.length()), 0});
}

// Returns 0 without touching the text or the find list when the chosen options have no route.
std::size_t frmFindReplace::replace_all_in_shown_document(const std::string& find, const std::string& replacement) {
    const find_replace_options wanted = options();
    if (route_for(find_replace_scope::this_document, wanted) == find_next_route::nothing) return 0;
    // Every run found at once and replaced in one step: the editor moves its text once, and one
    // Undo takes the whole Replace All back.
    const std::vector<text_range> runs = replace_all_runs(services_.documents.text_editor().text(), find, wanted);
    // The runs are positions in the text as it stood before any replacement, so they must be
    // handed over together; replacing one by one would shift those that follow.
    replace_in_document(services_.documents, *services_.documents.shown_document(), runs, replacement);
    keep_in_list(*cboFindWhat_, find);
    return runs.size();
}

void frmFindReplace::walk_every_match(const std::string& find) {
    const editor& shown = services_.documents.text_editor();
    // Set here so that find_next(true) finds a walk to go on with. Its direction must be the one
    // in the options, or find_in_open_documents would start another.
    walk_ = document_walk::starting_at(services_.documents.current_doc_slot(), shown.text(), shown.selection().start,
                                       options().search_backwards);
    // Keeps the search that ends the walk, which finds nothing, from showing the Not Found
    // message.
    const scoped_switch quiet(quiet_);
    // Nothing is replaced over the open documents: the walk only goes from match to match.
    find_next(true);
    while (found_) {
        // The search before this one emptied the box, and find_next reads its text from there.
        cboFindWhat_->setEditText(QString::fromUtf8(find.c_str()));
        find_next(true);
    }
}

void frmFindReplace::cmdcancel_Click() {
    cboFindWhat_->clearEditText();
    cboReplaceWith_->clearEditText();
    hide();
}

// QDialog sends both Esc and the close box here. The base method is not called, so the dialog is
// only hidden and emits no rejected signal.
void frmFindReplace::reject() { cmdcancel_Click(); }

}  // namespace dravik
