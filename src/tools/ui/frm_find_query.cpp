/*
 * Keeps a search dialog that survives being hidden but is thrown away by its close box. One class
 * is the dialog itself, which turns its controls into a request and passes it to the finder; the
 * other holds it through a QPointer, builds it on demand and forwards the search commands to it.
 * Hiding preserves the controls and the last query, while closing runs a callback that drops the
 * window, so the next command starts from the defaults. Two click handlers keep the directions Up
 * and Down tied to the current document.
 */
#include "tools/ui/frm_find_query.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/text_files.h"
#include "tools/ui/named_control.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

void make_bold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

// A frame whose caption is bold while its controls keep the normal font.
QGroupBox* frame(const char* caption, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    make_bold(*box);
    return box;
}

// Child controls inherit the group box's bold font, so bold has to be switched off on each of them
// explicitly.
void normal_font(QWidget& control) {
    QFont font = control.font();
    font.setBold(false);
    control.setFont(font);
}

}  // namespace

frm_find_query::frm_find_query(document_finder& finder, prompts& prompts, const dialog_look& look, QWidget* owner,
                               std::function<void()> unload)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      finder_(finder),
      prompts_(prompts),
      unload_(std::move(unload)) {
    setObjectName(QStringLiteral("frm_find_query"));
    setWindowTitle(QStringLiteral("Find"));

    auto* find_label = named(plain_text(new QLabel(QStringLiteral("Find:"), this)), "lbl_find");
    make_bold(*find_label);
    txt_findstr_ = named(new QPlainTextEdit(this), "txt_findstr");
    txt_findstr_->setTabChangesFocus(true);
    // A query may hold a line end (a selection taken over), but it is typed as one line: Enter finds.
    enter_presses_default(*txt_findstr_);
    // Room for three lines plus 12 pixels: a line spacing of 16 gives 60.
    txt_findstr_->setFixedHeight(txt_findstr_->fontMetrics().lineSpacing() * 3 + 12);
    txt_findstr_->setMinimumWidth(360);
    auto* find_button = named(new QPushButton(QStringLiteral("Find"), this), "find_next");
    find_button->setDefault(true);
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmd_cancel");

    QGroupBox* scope = frame("Scope", this);
    opt_current_ = named(new QRadioButton(QStringLiteral("Current Document"), scope), "opt_current");
    opt_all_ = named(new QRadioButton(QStringLiteral("All Open Documents"), scope), "opt_all");
    // Both buttons share a parent and so exclude each other; checking one later clears the other.
    opt_all_->setChecked(true);
    auto* scope_column = new QVBoxLayout(scope);
    scope_column->addWidget(opt_current_);
    scope_column->addWidget(opt_all_);
    scope_column->addStretch();

    QGroupBox* options = frame("Options", this);
    chk_case_ = named(new QCheckBox(QStringLiteral("Match Case"), options), "chk_case");
    chk_whole_words_ = named(new QCheckBox(QStringLiteral("Find Whole Word Only"), options), "chk_whole_words");
    chk_regexp_ = named(new QCheckBox(QStringLiteral("Use Regular Expression"), options), "chk_regexp");
    chk_findnext_ = named(new QCheckBox(QStringLiteral("Get Transfered to First Match"), options), "chk_findnext");
    auto* direction_label = named(plain_text(new QLabel(QStringLiteral("Direction:"), options)), "lbl_direction");
    cmb_direction_ = named(new QComboBox(options), "cmb_direction");
    cmb_direction_->setEditable(true);
    // Text typed into the box is used as it stands but is not added to the list.
    cmb_direction_->setInsertPolicy(QComboBox::NoInsert);
    auto* options_grid = new QGridLayout(options);
    options_grid->addWidget(chk_case_, 0, 0);
    options_grid->addWidget(chk_whole_words_, 1, 0);
    options_grid->addWidget(chk_regexp_, 2, 0);
    options_grid->addWidget(chk_findnext_, 3, 0);
    auto* direction_row = new QHBoxLayout;
    direction_row->addWidget(direction_label);
    direction_row->addWidget(cmb_direction_, 1);
    options_grid->addLayout(direction_row, 4, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{opt_current_, opt_all_, chk_case_, chk_whole_words_,
                                                            chk_regexp_, chk_findnext_, direction_label, cmb_direction_})
        normal_font(*control);

    find_label->setBuddy(txt_findstr_);
    direction_label->setBuddy(cmb_direction_);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_button);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(find_label, 0, 0, Qt::AlignTop);
    grid->addWidget(txt_findstr_, 0, 1, 1, 2);
    grid->addLayout(buttons, 0, 3, 2, 1);
    grid->addWidget(scope, 1, 1);
    grid->addWidget(options, 1, 2);
    grid->setColumnStretch(2, 1);

    // The load step: the look, the direction list, the jump option off.
    customize_form(*this, look);
    cmb_direction_->addItems({QStringLiteral("All"), QStringLiteral("Up"), QStringLiteral("Down")});
    cmb_direction_->setCurrentIndex(0);
    chk_findnext_->setChecked(false);
    // The size is frozen only now, because the hint depends on the contents and fonts set before
    // it.
    setFixedSize(sizeHint());

    connect(find_button, &QPushButton::clicked, this, &frm_find_query::find_next_Click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // This signal and the radio button's clicked come from the user, not from setters. A direction
    // set through set_direction() therefore leaves the scope alone, and callers pick the current
    // document separately.
    connect(cmb_direction_, &QComboBox::activated, this, &frm_find_query::cmb_direction_Click);
    connect(opt_all_, &QRadioButton::clicked, this, &frm_find_query::opt_all_Click);
}

find_request frm_find_query::request() const {
    find_request request;
    // The box holds its lines with LF; the documents hold them with CR LF.
    request.query = with_crlf_line_ends(utf8_bytes(txt_findstr_->toPlainText()));
    // The three values are positional: case, whole words, regular expression.
    request.options = {chk_case_->isChecked(), chk_whole_words_->isChecked(), chk_regexp_->isChecked()};
    request.go_to_first_match = chk_findnext_->isChecked();
    return request;
}

void frm_find_query::find_next_Click() {
    const find_request wanted = request();
    // Stored before the search runs, so the query is remembered even when nothing is found. It
    // keeps the CR LF form, which set_search_text() turns back for display.
    PREVIOUS_QUERY = wanted.query;
    // Hiding also ends a running exec(), but that call returns only after this handler, so the
    // search is over before show_modal() comes back.
    hide();
    finder_.find(wanted, utf8_bytes(cmb_direction_->currentText()), opt_all_->isChecked());
    // The request holds its own copy of the query; the emptied box makes the next showing start
    // blank unless a text is set first.
    txt_findstr_->clear();
}

void frm_find_query::select_current_document() { opt_current_->setChecked(true); }

void frm_find_query::set_direction(const std::string& direction) {
    // As the box is editable, this sets the text even when it matches no list entry.
    cmb_direction_->setCurrentText(QString::fromUtf8(direction.c_str()));
}

void frm_find_query::set_search_text(const std::string& text) {
    // Stored queries hold CR LF; the box shows each line end once.
    std::string shown = text;
    // Drops each CR, so "a\r\nb" is shown as "a\nb"; request() puts the CR back when the search
    // starts.
    std::erase(shown, '\r');
    txt_findstr_->setPlainText(QString::fromUtf8(shown.c_str()));
}

void frm_find_query::set_go_to_first_match(bool ticked) { chk_findnext_->setChecked(ticked); }

void frm_find_query::cmb_direction_Click() {
    const QString direction = cmb_direction_->currentText();
    // Picking Up or Down moves the scope without a message; picking All leaves it as it was.
    if (direction == QLatin1String("Up") || direction == QLatin1String("Down")) opt_current_->setChecked(true);
}

void frm_find_query::opt_all_Click() {
    const QString direction = cmb_direction_->currentText();
    if (direction != QLatin1String("Up") && direction != QLatin1String("Down")) return;
    prompts_.show(direction_conflict_message, message_icon::warning);
    // The click has already checked the other button, so the choice is reversed here once the
    // warning has been shown.
    opt_current_->setChecked(true);
}

void frm_find_query::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txt_findstr_->setFocus();
}

// No close event is sent, so the window stays loaded with its options and last query.
void frm_find_query::reject() { hide(); }

void frm_find_query::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // QDialog's handler calls reject(), which hides the window here. The event stays accepted
    // because the window is no longer visible, and the unload then follows.
    if (event->isAccepted()) unload_();
}

// If the owner has already destroyed the window, the QPointer is null and the delete does nothing.
find_query_window::~find_query_window() { delete window_; }

frm_find_query& find_query_window::loaded() {
    load();
    return *window_;
}

// Does nothing while a window exists, so every command may call it first. A new window asks for
// the look again.
void find_query_window::load() {
    if (window_) return;
    window_ = new frm_find_query(finder_, prompts_, look_(), owner_, [this] {
        // The window is inside its own close event: it goes once that is over.
        window_->deleteLater();
        // Cleared at once, without waiting for the deferred delete, so a command arriving in
        // between builds a new window instead of using the dying one.
        window_ = nullptr;
        SHOW_REPLACE = false;
    });
}

// Blocks until the dialog is hidden or closed.
void find_query_window::show_modal() { loaded().exec(); }
void find_query_window::set_show_replace(bool wanted) {
    load();
    SHOW_REPLACE = wanted;
    // The title names the command the window came from.
    window_->setWindowTitle(wanted ? QStringLiteral("Replace") : QStringLiteral("Find"));
}
// Does not load the window: without one there is no last search, and the answer is empty.
std::string find_query_window::previous_query() const { return window_ ? window_->previous_query() : std::string(); }
void find_query_window::select_current_document() { loaded().select_current_document(); }
void find_query_window::set_direction(const std::string& direction) { loaded().set_direction(direction); }
void find_query_window::set_search_text(const std::string& text) { loaded().set_search_text(text); }
void find_query_window::set_go_to_first_match(bool ticked) { loaded().set_go_to_first_match(ticked); }
// Works while the dialog is hidden too, searching with whatever its controls hold at that moment.
void find_query_window::find_next_Click() { loaded().find_next_Click(); }

}  // namespace dravik
