/*
 * Builds a dotted or solid line out of small images, with a live preview, and inserts its markup
 * on OK. The controls are read in one place, fields(), which feeds both the preview and the
 * insertion; the preview draws into the scratch folder and OK into the folder the user chose.
 * Changes of size wait for a pause in typing, while alignment, style and a chosen colour redraw at
 * once. On OK the images must be checked and saved before the markup goes into the document.
 */
#include "builders/ui/frmdotline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include <filesystem>

#include "builders/line_images.h"
#include "commands/recordable_edit.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "platform/ui/qt_colour.h"
#include "shared/file_pickers.h"
#include "shared/file_replace.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/text_stepper.h"
#include "tables/table_styles.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The same grey as the "#404040" the constructor puts in the colour box. The button is painted
// from this value but the line is drawn from the text, so the two have to change together.
constexpr colour_value default_line_colour = 0x404040;

// Radio buttons with the same parent exclude one another, so the group box given as `frame`
// decides which choice a button belongs to. The position is relative to that box.
QRadioButton* option(QWidget* frame, const char* name, const char* caption, int top) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), frame);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(12, top, 150, 22);
    return button;
}

QLabel* label(QWidget* parent, const char* caption, const QRect& place) {
    auto* text = plain_text(new QLabel(QString::fromUtf8(caption), parent));
    text->setGeometry(place);
    return text;
}

// The starting text is set before the constructor connects textChanged, so it does not start the
// preview timer.
text_stepper* size_box(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new text_stepper(0, 10000, 1, parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    box->setText(QStringLiteral("100"));
    return box;
}

}  // namespace

frmdotline::frmdotline(line_wizard_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmdotline"));
    setWindowTitle(QStringLiteral("Insert Line"));
    resize(600, 522);

    auto* alignment = new QGroupBox(QStringLiteral("Alignment:"), this);
    alignment->setGeometry(8, 8, 180, 84);
    opthoriz_ = option(alignment, "opthoriz", "Horizontal", 24);
    optverti_ = option(alignment, "optverti", "Vertical", 52);
    auto* style = new QGroupBox(QStringLiteral("Style:"), this);
    style->setGeometry(196, 8, 180, 84);
    optdotted_ = option(style, "optdotted", "Dotted", 24);
    optsolid_ = option(style, "optsolid", "Solid", 52);
    opthoriz_->setChecked(true);
    optdotted_->setChecked(true);

    width_label_ = label(this, "Width:", {8, 104, 60, 26});
    txtwidth_ = size_box(this, "txtwidth", {70, 104, 110, 26});
    height_label_ = label(this, "Height:", {196, 104, 60, 26});
    txtheight_ = size_box(this, "txtheight", {258, 104, 110, 26});
    label(this, "Line Color:", {8, 140, 90, 26});
    txtdotcol_ = line_edit(this, "txtdotcol");
    txtdotcol_->setGeometry(100, 140, 120, 26);
    txtdotcol_->setText(QStringLiteral("#404040"));
    cmddotcol_ = new QPushButton(this);
    cmddotcol_->setObjectName(QStringLiteral("cmddotcol"));
    cmddotcol_->setGeometry(226, 139, 34, 28);
    paint_colour_swatch(*cmddotcol_, default_line_colour);

    label(this, "Output Directory of Small Image:", {8, 176, 360, 22});
    txtdoth_imgdir_ = line_edit(this, "txtdoth_imgdir");
    txtdoth_imgdir_->setGeometry(8, 200, 480, 26);
    auto* cmddoth_imgdir = push_button(this, "cmddoth_imgdir", QStringLiteral("Browse"));
    cmddoth_imgdir->setGeometry(496, 199, 96, 28);
    label(this, "URL of Small Image:", {8, 234, 360, 22});
    txt_url_ = line_edit(this, "txt_url");
    txt_url_->setGeometry(8, 258, 584, 26);
    // Read-only because the address is derived: show_folder_url fills it from the folder box.
    txt_url_->setReadOnly(true);
    label(this, "Image URL Relative to:", {8, 294, 180, 26});
    cmburl_relativeto_ = editable_combo(this, "cmburl_relativeto");
    cmburl_relativeto_->setGeometry(190, 294, 178, 26);
    cmburl_relativeto_->setEditText(QStringLiteral("Site root"));
    chkpreview_ = new QCheckBox(QStringLiteral("Preview"), this);
    chkpreview_->setObjectName(QStringLiteral("chkpreview"));
    // The preview beside it is read as "Preview"; the box only switches it on.
    chkpreview_->setAccessibleName(QStringLiteral("Show preview"));
    chkpreview_->setGeometry(8, 330, 120, 22);
    chkpreview_->setChecked(true);
    wbline_ = new dialog_preview(this);
    wbline_->setObjectName(QStringLiteral("wbline"));
    wbline_->setGeometry(8, 356, 584, 156);

    auto* cmdok = push_button(this, "cmdok", QStringLiteral("OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("Cancel"));
    cmdok->setGeometry(496, 10, 96, 28);
    cmdcancel->setGeometry(496, 44, 96, 28);
    set_ok_button(*cmdok);

    // Each start() begins the interval again, so typing 250 without a pause starts the timer three
    // times but draws a single preview.
    typing_pause_.setSingleShot(true);
    typing_pause_.setInterval(dialog_preview::typing_pause_ms);
    connect(&typing_pause_, &QTimer::timeout, this, [this] { show_line_preview(); });
    for (text_stepper* box : {txtwidth_, txtheight_})
        connect(box, &text_stepper::textChanged, this, [this] { typing_pause_.start(); });
    // clicked comes only from the user, unlike toggled, which would also fire for setChecked and
    // for the button being switched off; so one choice gives one redraw.
    for (QRadioButton* button : {opthoriz_, optverti_})
        connect(button, &QRadioButton::clicked, this, [this] {
            show_line_preview();
            choose_alignment();
        });
    for (QRadioButton* button : {optdotted_, optsolid_})
        connect(button, &QRadioButton::clicked, this, [this] { choose_style(); });
    connect(cmddotcol_, &QPushButton::clicked, this, [this] { choose_colour(); });
    connect(cmddoth_imgdir, &QPushButton::clicked, this, [this] { browse_folder(); });
    // Connected to the text rather than to Browse, so a typed folder, a browsed one and the one
    // load() sets all update the address.
    connect(txtdoth_imgdir_, &QLineEdit::textChanged, this, [this] { show_folder_url(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes one snapshot of the controls. The sizes and the colour are passed as text, unchecked, and
// a size box hidden by choose_alignment still contributes its text.
line_fields frmdotline::fields() const {
    return {optdotted_->isChecked() ? line_style::dotted : line_style::solid,
            opthoriz_->isChecked() ? line_alignment::horizontal : line_alignment::vertical,
            txtwidth_->text().toStdString(), txtheight_->text().toStdString(), txtdotcol_->text().toStdString()};
}

void frmdotline::load() {
    visibility_ = true;
    cmburl_relativeto_->addItem(QStringLiteral("Document"));
    cmburl_relativeto_->addItem(QStringLiteral("As is"));
    // The first entry added to an empty combo box becomes current and replaces the edit text, so
    // the selection is cleared and the text put back.
    cmburl_relativeto_->setCurrentIndex(-1);
    cmburl_relativeto_->setEditText(QStringLiteral("Site root"));
    choose_style();
    const clscodewindow* shown = services_.documents.shown_document();
    // Chooses the starting folder: the site root if the document has one, else the folder of a
    // document that is not new. With neither, the folder box stays empty and the address is taken
    // "As is".
    if (shown && !shown->site_root.empty()) {
        txtdoth_imgdir_->setText(QString::fromStdString(shown->site_root));
        cmburl_relativeto_->setEditText(QStringLiteral("Site root"));
    } else if (shown && !shown->new_doc) {
        txtdoth_imgdir_->setText(QString::fromStdString(get_directory_from_path(shown->FILENAME)));
        cmburl_relativeto_->setEditText(QStringLiteral("Document"));
    } else {
        cmburl_relativeto_->setEditText(QStringLiteral("As is"));
    }
}

// A dotted line shows only the size along its direction, width when horizontal and height when
// vertical; a solid line shows both. Dotted and vertical, for example, makes the first test false
// and the second true, which leaves the height.
void frmdotline::choose_alignment() {
    const bool dotted = optdotted_->isChecked();
    const bool horizontal = opthoriz_->isChecked();
    for (QWidget* part : {static_cast<QWidget*>(width_label_), static_cast<QWidget*>(txtwidth_)})
        part->setVisible(!dotted || horizontal);
    for (QWidget* part : {static_cast<QWidget*>(height_label_), static_cast<QWidget*>(txtheight_)})
        part->setVisible(!dotted || !horizontal);
}

// Also called by load(), where it draws the first preview and hides the size box the starting
// choice has no use for.
void frmdotline::choose_style() {
    show_line_preview();
    choose_alignment();
}

void frmdotline::show_line_preview() {
    // A direct call already shows the latest sizes, so a redraw still waiting from typing is
    // dropped.
    typing_pause_.stop();
    if (!chkpreview_->isChecked()) return;
    namespace fs = std::filesystem;
    const std::string scratch = table_scratch_folder(services_.program_folder);
    std::error_code error;
    // A folder that exists already is no error, and with the error code a failure does not throw;
    // the page then fails to be written below and the method returns.
    fs::create_directory(scratch, error);
    const line_fields line = fields();
    // The images go to the scratch folder, never to the user's; a line that cannot be drawn shows
    // its markup all the same.
    save_line_images(services_.program_folder, scratch, line, to_colour_value(palette().color(QPalette::Base)));
    // Draws random names until one is free, so each preview gets a page of its own, named like
    // tempo0.5312874.html. If the existence test itself fails it returns false, which ends the
    // loop.
    std::string page;
    do {
        page = scratch + "tempo" + QString::number(QRandomGenerator::global()->generateDouble(), 'g', 7).toStdString() +
               ".html";
    } while (fs::exists(page, error));
    // When the page cannot be written, preview_page_ and the preview keep the previous page.
    if (!write_file_replacing(page, calculate_line_html(line)).ok) return;
    preview_page_ = page;
    wbline_->show_file(page);
}

void frmdotline::choose_colour() {
    // A cancelled chooser leaves the box and the button as they were.
    if (!services_.choose_colour()) return;
    // Nothing listens to this box's text, so the preview is redrawn by hand below, after the new
    // text is in place for fields() to read.
    txtdotcol_->setText(QString::fromStdString(hand_over().chosen_color_text));
    paint_colour_swatch(*cmddotcol_, hand_over().chosen_color_value);
    show_line_preview();
}

void frmdotline::browse_folder() {
    const std::string folder = browse_for_folder(services_.asker);
    // An empty result leaves the folder as it was; a new one updates the address through
    // textChanged.
    if (!folder.empty()) txtdoth_imgdir_->setText(QString::fromStdString(folder));
}

void frmdotline::show_folder_url() {
    const clscodewindow* shown = services_.documents.shown_document();
    if (!shown) return;
    if (const std::optional<std::string> url =
            line_image_folder_url(cmburl_relativeto_->currentText().toStdString(), shown->site_root, shown->FILENAME,
                                  txtdoth_imgdir_->text().toStdString()))
        txt_url_->setText(QString::fromStdString(*url));
}

// One snapshot of the fields serves the check, the images and the markup, so the three agree. A
// refused check or a failed save returns with the window open and before the insertion, so the
// document never gets markup for images that were reported as not written. With no document shown,
// the images are still saved and the window closes.
void frmdotline::ok() {
    const line_fields line = fields();
    const std::string folder = txtdoth_imgdir_->text().toStdString();
    if (const std::string refused = check_line_images(services_.program_folder, folder, line); !refused.empty()) {
        services_.asker.message_box(refused, message_buttons::ok, message_icon::warning);
        return;
    }
    const line_images_written written =
        save_line_images(services_.program_folder, folder, line, to_colour_value(palette().color(QPalette::Base)));
    if (!written.error.empty()) {
        services_.asker.message_box(written.error + " Nothing was inserted.", message_buttons::ok, message_icon::warning);
        return;
    }
    if (services_.documents.shown_document())
        insert_markup(services_.documents, hand_over(), calculate_line_html(line), {.colour = false});
    accept();
}

void frmdotline::setVisible(bool visible) {
    // Application-modal while shown, whatever way it is shown, so the document cannot change under
    // the command that waits for it.
    if (visible) setWindowModality(Qt::ApplicationModal);
    // Comes after the modality is set, because Qt does not apply a change of modality to a window
    // that is already visible.
    insert_dialog_frame::setVisible(visible);
}

// Accepting and rejecting a QDialog both end here, so the flag load() sets is cleared whichever
// way the window closes.
void frmdotline::done(int result) {
    visibility_ = false;
    insert_dialog_frame::done(result);
}

// The services are made anew at each showing, so the wizard works with the values of that moment.
void register_line_wizard(dialog_interface& dialogs, std::function<line_wizard_services()> services) {
    dialogs.register_dialog("frmdotline", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new frmdotline(services(), owner);
    });
}

}  // namespace dravik
