/*
 * Builds a four-tab window whose fields become image markup, an address left for a caller, or a
 * picked image. Choosing a file or a base recomputes the address beside it, and leaving the file
 * box measures the picture to fill in the size. Event scripts are edited directly in an object
 * shared between showings, so load() keeps a copy that done() puts back unless the window was
 * accepted. ok() decides among the three outcomes from the form mode and the do-not-paste flag,
 * which must be set before the window shows. done() saves the recent files and resets both
 * settings at each close.
 */
#include "dialogs/ui/insimg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

#include "commands/recordable_edit.h"
#include "dialogs/file_address_fields.h"
#include "dialogs/image_markup.h"
#include "dialogs/link_targets.h"
#include "dialogs/picture_history.h"
#include "dialogs/ui/picture_measure.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "platform/ui/qt_colour.h"
#include "shared/file_pickers.h"
#include "shared/paths_and_urls.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

constexpr const char* no_picture_text = "Please choose a picture file, or type its address, before pressing OK.";

// The number is passed on as text, so an emptied box stays distinct from a 0.
std::string text_of(const text_stepper& box) { return box.text().toStdString(); }

// Reads the list entries alone: text standing in the edit field that was never added as an entry
// is not among them.
std::vector<std::string> entries_of(const QComboBox& box) {
    std::vector<std::string> entries;
    for (int i = 0; i < box.count(); ++i) entries.push_back(box.itemText(i).toStdString());
    return entries;
}

// The list replaced and the box's text set. An editable box takes the first entry added as its
// text and tells of the change: the box is kept quiet meanwhile.
void fill_list(QComboBox& box, const std::vector<std::string>& entries, const QString& text) {
    // The blocker lasts to the end of the function, so the new text is not announced either. A
    // caller that wants the address recomputed has to change the text again afterwards, as
    // browse() does.
    const QSignalBlocker quiet(box);
    box.clear();
    for (const std::string& entry : entries) box.addItem(QString::fromStdString(entry));
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

// Width, height and border width: whole pixels.
text_stepper* pixel_stepper(QWidget* parent, const char* name) {
    // The inner edit field gets a name of its own, derived from the stepper's: "txt_width" gives
    // "txt_width_text".
    auto* stepper = new text_stepper(0, 9999, 1, parent);
    stepper->setObjectName(QString::fromUtf8(name));
    stepper->field().setObjectName(QString::fromUtf8(name) + QStringLiteral("_text"));
    return stepper;
}

// Column 1 holds the input boxes and takes the spare width; the captions and the buttons keep
// theirs.
QGridLayout* tab_grid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

// The base class is initialised before `services_`, so `look` and `hand_over` are read before the
// move. Only the controls are made here; lists and starting values come in load().
insimg::insimg(insimg_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("insimg"));
    setWindowTitle(QStringLiteral("Insert Image"));

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    // The pages are added in the order of the `tab` enum, whose values serve as tab indexes in
    // setCurrentIndex and setTabVisible. A new or moved tab has to change both places.
    sstab1_->addTab(build_image_tab(), QStringLiteral("  Image  "));
    sstab1_->addTab(build_link_tab(), QStringLiteral("    Link    "));
    sstab1_->addTab(build_events_tab(), QStringLiteral("  Events  "));
    sstab1_->addTab(build_style_tab(), QStringLiteral("  Style  "));
    sstab1_->setCurrentIndex(image_tab);

    auto* cmd_ok = push_button(this, "cmd_ok", QStringLiteral("OK"));
    auto* cmd_cancel = push_button(this, "cmd_cancel", QStringLiteral("Cancel"));
    set_ok_button(*cmd_ok);
    connect(cmd_ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmd_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(sstab1_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmd_ok);
    buttons->addWidget(cmd_cancel);
    column->addLayout(buttons);
}

QWidget* insimg::build_image_tab() {
    // Made without a parent: addTab() in the constructor gives the page to the tab widget, which
    // owns it from then on.
    auto* page = new QWidget;
    cmb_img_file_ = editable_combo(page, "cmb_img_file");
    cmb_img_file_->setMinimumWidth(300);
    // Leaving this box triggers measure() through eventFilter(), so the picture is not opened for
    // each letter typed.
    cmb_img_file_->installEventFilter(this);
    auto* cmd_browse = push_button(page, "cmd_browse", QStringLiteral("Browse"));
    txt_img_url_ = line_edit(page, "txt_img_url");
    cmb_relative_ = editable_combo(page, "cmb_relative");

    auto* frm_size = new QGroupBox(page);
    frm_size->setObjectName(QStringLiteral("frm_size"));
    chk_size_ = new QCheckBox(QStringLiteral("Size"), frm_size);
    chk_size_->setObjectName(QStringLiteral("chk_size"));
    chk_size_->setChecked(true);
    txt_width_ = pixel_stepper(frm_size, "txt_width");
    txt_height_ = pixel_stepper(frm_size, "txt_height");
    auto* size = new QGridLayout(frm_size);
    size->addWidget(chk_size_, 0, 0, 1, 4);
    size->addWidget(plain_text(new QLabel(QStringLiteral("Width:"), frm_size)), 1, 0);
    size->addWidget(txt_width_, 1, 1);
    size->addWidget(plain_text(new QLabel(QStringLiteral("Height:"), frm_size)), 1, 2);
    size->addWidget(txt_height_, 1, 3);

    auto* grid = tab_grid(page);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Filename:"), page)), 0, 0);
    grid->addWidget(cmb_img_file_, 0, 1);
    grid->addWidget(cmd_browse, 0, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("URL:"), page)), 1, 0);
    grid->addWidget(txt_img_url_, 1, 1, 1, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Relative to:"), page)), 2, 0);
    grid->addWidget(cmb_relative_, 2, 1);
    grid->addWidget(frm_size, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);

    // Typing and choosing from the list both lead to a new address. `activated` is needed as well,
    // because choosing the entry already shown changes no text and so sends no editTextChanged.
    connect(cmb_img_file_, &QComboBox::editTextChanged, this, [this] { recompute_image_address(); });
    connect(cmb_img_file_, &QComboBox::activated, this, [this] { recompute_image_address(); });
    // The base box listens to `activated` alone: letters typed into it recompute nothing by
    // themselves, but the next recomputation reads them.
    connect(cmb_relative_, &QComboBox::activated, this, [this] { recompute_image_address(); });
    connect(cmd_browse, &QPushButton::clicked, this, [this] { browse(); });
    return page;
}

QWidget* insimg::build_link_tab() {
    auto* page = new QWidget;
    cmb_filename_ = editable_combo(page, "cmb_filename");
    auto* cmd_browse_link = push_button(page, "cmd_browse_link", QStringLiteral("&Browse"));
    txt_link_url_ = line_edit(page, "txt_link_url");
    cmblinktarget_ = editable_combo(page, "cmblinktarget");
    cmblink_relativeto_ = editable_combo(page, "cmblink_relativeto");
    txtlinktxt_ = line_edit(page, "txtlinktxt");

    auto* grid = tab_grid(page);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Local file:"), page)), 0, 0);
    grid->addWidget(cmb_filename_, 0, 1);
    grid->addWidget(cmd_browse_link, 0, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Link URL:"), page)), 1, 0);
    grid->addWidget(txt_link_url_, 1, 1, 1, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Target:"), page)), 2, 0);
    grid->addWidget(cmblinktarget_, 2, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Link URL relative to:"), page)), 3, 0);
    grid->addWidget(cmblink_relativeto_, 3, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Description:"), page)), 4, 0);
    grid->addWidget(txtlinktxt_, 4, 1, 1, 2);
    grid->setRowStretch(5, 1);

    // Wired like the image tab, but with no event filter on the file box, since a link target has
    // no size to measure.
    connect(cmb_filename_, &QComboBox::editTextChanged, this, [this] { recompute_link_address(); });
    connect(cmb_filename_, &QComboBox::activated, this, [this] { recompute_link_address(); });
    connect(cmblink_relativeto_, &QComboBox::activated, this, [this] { recompute_link_address(); });
    connect(cmd_browse_link, &QPushButton::clicked, this, [this] { browse_link(); });
    return page;
}

QWidget* insimg::build_events_tab() {
    auto* page = new QWidget;
    lstevents_ = new QListWidget(page);
    lstevents_->setObjectName(QStringLiteral("lstevents"));
    lstevents_->setAccessibleName(QStringLiteral("Events"));
    lstevents_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstevents_->setMaximumWidth(140);
    txteventaction_ = new QPlainTextEdit(page);
    txteventaction_->setObjectName(QStringLiteral("txteventaction"));
    // No caption stands by the box: the reader names it after what it holds.
    txteventaction_->setAccessibleName(QStringLiteral("Script of the chosen event"));
    // The list's signal comes only when the selection changes. The filter covers a script typed
    // for an event that stays selected, taking it over once focus leaves the box.
    txteventaction_->installEventFilter(this);
    auto* row = new QHBoxLayout(page);
    row->addWidget(lstevents_);
    row->addWidget(txteventaction_, 1);
    connect(lstevents_, &QListWidget::itemSelectionChanged, this, [this] { choose_event(); });
    return page;
}

QWidget* insimg::build_style_tab() {
    auto* page = new QWidget;
    auto* frame1 = new QGroupBox(page);
    frame1->setObjectName(QStringLiteral("Frame1"));
    chk_table_border_ = new QCheckBox(QStringLiteral("Add Table Border"), frame1);
    chk_table_border_->setObjectName(QStringLiteral("chk_table_border"));
    txt_table_border_width_ = pixel_stepper(frame1, "txt_table_border_width");
    // Width and colour are filled in while the box is still unticked, so ticking it alone is
    // enough to have both.
    txt_table_border_width_->setText(QStringLiteral("1"));
    txt_table_border_color_ = line_edit(frame1, "txt_table_border_color");
    txt_table_border_color_->setText(QStringLiteral("#000000"));
    cmd_table_border_color_ = new QPushButton(frame1);
    cmd_table_border_color_->setObjectName(QStringLiteral("cmd_table_border_color"));
    cmd_table_border_color_->setToolTip(QStringLiteral("Click me to change color"));
    cmd_table_border_color_->setFixedWidth(40);

    auto* grid = new QGridLayout(frame1);
    grid->addWidget(chk_table_border_, 0, 0, 1, 3);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Border Width:"), frame1)), 1, 0);
    grid->addWidget(txt_table_border_width_, 1, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Border color:"), frame1)), 2, 0);
    grid->addWidget(txt_table_border_color_, 2, 1);
    grid->addWidget(cmd_table_border_color_, 2, 2);
    auto* column = new QVBoxLayout(page);
    column->addWidget(frame1);
    column->addStretch(1);

    connect(cmd_table_border_color_, &QPushButton::clicked, this, [this] { choose_border_colour(); });
    return page;
}

void insimg::set_tab_visible(tab which, bool visible) { sstab1_->setTabVisible(which, visible); }

// Fills what the constructor left empty. The order matters towards the end: the base boxes get
// their choice before the preset file is set, because that last step computes an address from
// them.
void insimg::load() {
    // The look is applied by now: the colour button shows the window-text colour until one is chosen.
    paint_colour_swatch(*cmd_table_border_color_, to_colour_value(palette().color(QPalette::WindowText)));
    std::vector<std::string> targets;
    for (const link_target& target : link_targets) targets.emplace_back(target.entry);
    fill_list(*cmblinktarget_, targets, {});
    for (QComboBox* relative_to : {cmb_relative_, cmblink_relativeto_}) {
        relative_to->addItem(QString::fromUtf8(relative_to_document));
        relative_to->addItem(QString::fromUtf8(relative_to_as_is));
    }
    // The row number doubles as the event's index when choose_event() calls select_event, so the
    // list must keep the order of `image_events` and must not be sorted.
    for (const char* event : image_events) lstevents_->addItem(QString::fromUtf8(event));
    lstevents_->setCurrentRow(-1);
    // Until an event is chosen the box shows no event's script, and nothing typed could be kept.
    txteventaction_->setEnabled(false);
    // Only the lists are filled; the file boxes start with empty text, and no address is computed
    // yet.
    fill_list(*cmb_img_file_, read_history(services_.settings, image_history_stem), {});
    fill_list(*cmb_filename_, read_history(services_.settings, link_history_stem), {});

    // With no document shown there is no path to be relative to, so both boxes start at the as-is
    // choice.
    const clscodewindow* shown = services_.documents.shown_document();
    const std::string_view choice =
        shown ? first_image_relative_to(shown->FILENAME, shown->site_root) : std::string_view(relative_to_as_is);
    for (QComboBox* relative_to : {cmb_relative_, cmblink_relativeto_}) {
        const QSignalBlocker quiet(relative_to);
        relative_to->setEditText(QString::fromUtf8(choice.data(), static_cast<qsizetype>(choice.size())));
    }
    // A copy by value, taken before any event can be chosen. `services_.scripts` refers to the
    // shared object, so edits reach it at once and this copy is the only way back after a cancel.
    scripts_at_opening_ = services_.scripts;
    // Not blocked, so the change runs recompute_image_address(). The picture is not measured yet;
    // that waits until the box loses focus or OK is pressed.
    if (!preset_file_.isEmpty()) cmb_img_file_->setEditText(preset_file_);
}

// Watches the image file box and the script box and hands each event on to the base class, so
// acting here does not take the focus change away from the control. The cast is valid because a
// FocusOut event is a QFocusEvent.
bool insimg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Opening the box's own list or leaving the window is no move to another control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (watched == cmb_img_file_ && left) measure();
        if (watched == txteventaction_ && left) choose_event();
    }
    return insert_dialog_frame::eventFilter(watched, event);
}

// The present address is an input too, and when no result comes back the field keeps what it
// holds. Without a shown document, empty strings stand for its path and the site root.
void insimg::recompute_image_address() {
    const clscodewindow* shown = services_.documents.shown_document();
    const std::string relative_to = text_of(*cmb_relative_);
    const std::string file = text_of(*cmb_img_file_);
    const std::string address = text_of(*txt_img_url_);
    const std::optional<computed_address> computed = compute_file_address(
        address_pair::image_file, {relative_to, file, address, shown ? std::string_view(shown->FILENAME) : "",
                                   shown ? std::string_view(shown->site_root) : ""});
    if (computed) txt_img_url_->setText(QString::fromStdString(computed->address));
}

// The link tab's counterpart, with its own three boxes; `address_pair::image_link` tells
// compute_file_address which pair is meant.
void insimg::recompute_link_address() {
    const clscodewindow* shown = services_.documents.shown_document();
    const std::string relative_to = text_of(*cmblink_relativeto_);
    const std::string file = text_of(*cmb_filename_);
    const std::string address = text_of(*txt_link_url_);
    const std::optional<computed_address> computed = compute_file_address(
        address_pair::image_link, {relative_to, file, address, shown ? std::string_view(shown->FILENAME) : "",
                                   shown ? std::string_view(shown->site_root) : ""});
    if (computed) txt_link_url_->setText(QString::fromStdString(computed->address));
}

// Replaces both size boxes at each call, including sizes typed by hand. A picture 640 wide and 480
// high gives "640" and "480"; one that cannot be measured empties both. The file text is
// remembered even then, so ok() does not try the same text again.
void insimg::measure() {
    measured_file_ = cmb_img_file_->currentText();
    const std::optional<QSize> size = measure_picture(measured_file_);
    txt_height_->setText(size ? QString::number(size->height()) : QString());
    txt_width_->setText(size ? QString::number(size->width()) : QString());
}

void insimg::browse() {
    const std::string chosen = browse_image_file(services_.editdialog);
    if (!chosen.empty()) {
        // The list is renewed quietly with the old text kept, so that the next line makes the one
        // change that is announced.
        fill_list(*cmb_img_file_, add_to_history(entries_of(*cmb_img_file_), chosen), cmb_img_file_->currentText());
        cmb_img_file_->setEditText(QString::fromStdString(chosen));
    }
    // Both calls also run after a cancelled picker. The second is needed after a choice as well:
    // if the chosen path equals the text already in the box, no change signal was sent.
    measure();
    recompute_image_address();
}

// Unlike browse(), a cancelled picker changes nothing here.
void insimg::browse_link() {
    const std::string chosen = browse_html_file(services_.editdialog);
    if (chosen.empty()) return;
    txt_link_url_->clear();
    // The address straight from the choice: an empty relative path is left empty here, unlike a
    // change of the file box, which falls back to the full path.
    const clscodewindow* shown = services_.documents.shown_document();
    // The base box is editable, so its text may match none of the three known choices; the address
    // then stays empty.
    const std::string relative_to = text_of(*cmblink_relativeto_);
    std::string address;
    if (relative_to == relative_to_site_root)
        address = canonicalize_url(get_relative_path(shown ? shown->site_root : "", chosen));
    else if (relative_to == relative_to_document)
        address = canonicalize_url(get_relative_path(shown ? shown->FILENAME : "", chosen, true));
    else if (relative_to == relative_to_as_is)
        address = canonicalize_url(chosen);
    // Set before the file box changes: that change runs recompute_link_address(), which then reads
    // this address as the present one.
    txt_link_url_->setText(QString::fromStdString(address));
    fill_list(*cmb_filename_, add_to_history(entries_of(*cmb_filename_), chosen), cmb_filename_->currentText());
    cmb_filename_->setEditText(QString::fromStdString(chosen));
}

// Runs on a new selection, when focus leaves the script box, and on OK. It passes the box's text
// and the selected row to select_event, then shows the script that comes back. With no event
// selected it does nothing.
void insimg::choose_event() {
    const QList<QListWidgetItem*> selected = lstevents_->selectedItems();
    if (selected.isEmpty()) return;
    const auto row = static_cast<std::size_t>(lstevents_->row(selected.front()));
    // A named string, because `shown` is only a view into it and must stay valid through
    // select_event. The box being enabled marks its text as belonging to an event: an empty
    // enabled box means an emptied script, a disabled one means no script at all.
    const std::string box = txteventaction_->toPlainText().toStdString();
    const std::optional<std::string_view> shown =
        txteventaction_->isEnabled() ? std::optional<std::string_view>(box) : std::nullopt;
    const std::string script = select_event(services_.scripts, row, shown);
    txteventaction_->setEnabled(true);
    // Setting the text resets the caret and the undo history, so it is left alone when it already
    // matches, as when focus merely leaves the box.
    if (txteventaction_->toPlainText().toStdString() != script)
        txteventaction_->setPlainText(QString::fromStdString(script));
}

// A chooser that was not supplied counts as a cancelled one; calling an empty std::function would
// throw.
void insimg::choose_border_colour() {
    // A cancelled chooser leaves the field, the button and the tick as they were.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    txt_table_border_color_->setText(QString::fromStdString(hand_over().chosen_color_text));
    paint_colour_swatch(*cmd_table_border_color_, hand_over().chosen_color_value);
    // Choosing a colour also turns the border on, without a separate tick.
    chk_table_border_->setChecked(true);
}

// Pending edits are taken over first, then the outcome is decided: a picker mode comes before
// do-not-paste, and insertion is what remains. An empty address is refused for insertion only; the
// other two pass it on as it is.
void insimg::ok() {
    // What leaving the action box and the file box would have done, for an OK that took no focus.
    choose_event();
    // The comparison protects sizes typed by hand. If a 640-pixel-wide picture was measured and
    // the user then typed 320, the file text still equals `measured_file_` and 320 stays. With a
    // URL alone both texts are empty, so nothing is measured either.
    if (cmb_img_file_->currentText() != measured_file_) measure();
    const std::string address = text_of(*txt_img_url_);
    // An image without a source shows nothing: the user is told, and taken back to the file box.
    if (address.empty() && !is_picker_mode(form_mode_) && !do_not_paste_) {
        services_.asker.show(no_picture_text, message_icon::information);
        sstab1_->setCurrentIndex(image_tab);
        cmb_img_file_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (is_picker_mode(form_mode_)) {
        // Set before accept(), since closing emits `finished`, and the handler in
        // register_image_dialog reads picked() at that moment.
        picked_ = picked_image{address, text_of(*cmb_img_file_)};
        accept();
        return;
    }
    if (do_not_paste_) {
        hand_over().picked_image_path = address;
        accept();
        return;
    }
    // The values go by position and must follow the member order of `image_fields`. Sizes are
    // handed over as text, together with the state of the two check boxes.
    const image_fields fields{address,
                              chk_size_->isChecked(),
                              text_of(*txt_width_),
                              text_of(*txt_height_),
                              text_of(*txt_link_url_),
                              text_of(*cmblinktarget_),
                              chk_table_border_->isChecked(),
                              text_of(*txt_table_border_width_),
                              text_of(*txt_table_border_color_)};
    // The scripts come from the shared object, which choose_event() brought up to date at the top
    // of this function.
    const std::string markup = build_image_markup(fields, services_.scripts);
    // The document the dialog opened over is still shown: the dialog is modal.
    if (services_.documents.shown_document()) {
        insert_markup(services_.documents, hand_over(), markup);
        if (services_.show_editor) services_.show_editor();
    }
    accept();
}

// Called by done() however the window closes, so files browsed to before a cancel are remembered
// too.
void insimg::save_lists() {
    save_history(services_.settings, image_history_stem, entries_of(*cmb_img_file_));
    save_history(services_.settings, link_history_stem, entries_of(*cmb_filename_));
}

// accept() and reject() both end here, which makes it the one place for restoring scripts, saving
// lists and resetting the mode.
void insimg::done(int result) {
    // A use that ends without OK leaves no script behind for the next one.
    if (result != QDialog::Accepted) services_.scripts = scripts_at_opening_;
    save_lists();
    // Must be read before the two resets below. In form mode 6 it is false, but once the mode is
    // back to 0 it would be true, and a picker would be closed as an insertion.
    const bool inserting = inserts();
    form_mode_ = 0;
    do_not_paste_ = false;
    // Only an insertion answers through `last_inserted_text`; a picker leaves it to its caller.
    if (inserting)
        insert_dialog_frame::done(result);
    else
        QDialog::done(result);  // NOLINT(bugprone-parent-virtual-call)
}

// `services` is copied, but its reference members still point to the same settings, scripts and
// hand-over values, so a picker shares them with the insert dialog.
std::optional<picked_image> image_picker(const insimg_services& services, QWidget* owner, std::int16_t form_mode,
                                         bool all_tabs) {
    insimg dialog(services, owner);
    dialog.set_form_mode(form_mode);
    if (!all_tabs)
        for (const insimg::tab hidden : {insimg::link_tab, insimg::events_tab, insimg::style_tab})
            dialog.set_tab_visible(hidden, false);
    // The result code is not needed: picked() stays empty unless OK set it, and done() does not
    // clear it. The answer is copied out before the local dialog is destroyed.
    dialog.exec();
    return dialog.picked();
}

// Parameters are applied before the dialog is returned for showing, because load() reads the
// preset file. Unknown names are ignored, and a repeated name keeps its last value.
void register_image_dialog(dialog_interface& dialogs, std::function<insimg_services()> services) {
    dialogs.register_dialog("insimg", [services = std::move(services)](QWidget* owner, const dialog_parameters& set) {
        insimg_services made = services();
        // Taken before `made` is moved away. It refers to the shared object rather than to a part
        // of `made`, so the handler below can still use it after this function has returned.
        hand_over_values& hand_over = made.hand_over;
        auto* dialog = new insimg(std::move(made), owner);
        for (const dialog_parameter& parameter : set) {
            if (parameter.name == "FORM_MODE") {
                bool number = false;
                const int mode = QString::fromStdString(parameter.value).toInt(&number);
                // The range is checked before narrowing: "65542" would otherwise wrap to 6 and
                // open a picker. Text that is no number, or a number outside 16 bits, gives 0, the
                // insert mode.
                const bool fits = number && mode >= std::numeric_limits<std::int16_t>::min() &&
                                  mode <= std::numeric_limits<std::int16_t>::max();
                dialog->set_form_mode(static_cast<std::int16_t>(fits ? mode : 0));
            } else if (parameter.name == "cmb_img_file") {
                dialog->set_image_file(parameter.value);
            }
        }
        // Cleared at once, so an answer from an earlier showing cannot be read as this one's. When
        // the window closes, the handler stores picked(), which is empty after a cancel or an
        // insertion.
        hand_over.image_picker_answer.reset();
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [dialog, &hand_over] { hand_over.image_picker_answer = dialog->picked(); });
        return dialog;
    });
}

}  // namespace dravik
