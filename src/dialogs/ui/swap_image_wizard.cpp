/*
 * Builds one dialog window in two variants, gathers two pictures, a link, alternative text, an
 * alignment and a script name in it, and turns them into markup. The constructor lays out the
 * controls and wires the signals; load() then fills in the proposed name, the alignments and an
 * empty preview page. Browsing for a picture or typing its path fills the matching URL field; the
 * URL fields feed the markup, while the File fields serve the preview. Show Preview and OK both go
 * through fields_with_usable_name(), so neither writes anything under a name that fails the script
 * test. OK inserts only when a document is shown, but closes the window either way once its checks
 * pass.
 */
#include "dialogs/ui/swap_image_wizard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

#include "dialogs/file_address_fields.h"
#include "editor/code_window.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/page_files.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Splits the link dialog's answer: browse_link() keeps what stands before the first of these.
constexpr const char* link_separator = "|||+|||";
constexpr const char* bad_name_text =
    "The name must be usable in a script: letters, digits, \"_\" and \"$\", and it may not begin with a digit.";

// What differs between the two variants in wording and picker modes. The headings have a second
// use: ok() quotes one, without its trailing blanks and colon, to say which picture is missing.
struct variant_texts {
    const char* caption;
    const char* first_heading;
    const char* second_heading;
    const char* preview_label;
    const char* preview_button;
    std::int16_t first_mode;  // the image picker's mode for the first picture; the second's follows it
};

// First mode 2, so the picker opens in mode 2 for the first picture and 3 for the second; the
// depressible variant uses 4 and 5. The two pairs must not overlap if the modes are to tell the
// four pictures apart.
constexpr variant_texts rollover_texts{"Insert Rollover Image", "Image when mouse pointer is NOT OVER image :",
                                       "Image when mouse pointer is OVER image:", "Preview", "Show &Preview", 2};
constexpr variant_texts depressible_texts{"Insert Depressible Image", "Image before being clicked:",
                                          "Image after click:", "Preview:", "Show Preview", 4};

const variant_texts& texts_of(swap_kind kind) { return kind == swap_kind::rollover ? rollover_texts : depressible_texts; }

// The object name is set apart from the caption, since several buttons share the caption "Browse".
// The parent owns the button.
QPushButton* push_button(QWidget* parent, const char* caption, const char* name) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// One picture's heading, File field with its Browse button, and URL field.
void add_picture_rows(QGridLayout& grid, int row, QWidget* parent, const char* heading, QLineEdit* file,
                      QPushButton* browse, QLineEdit* url) {
    // The block takes three grid rows starting at `row`, so the caller has to place the next
    // picture at least three rows further down.
    grid.addWidget(plain_text(new QLabel(QString::fromUtf8(heading), parent)), row, 0, 1, 3);
    grid.addWidget(plain_text(new QLabel(QStringLiteral("File:"), parent)), row + 1, 0);
    grid.addWidget(file, row + 1, 1);
    grid.addWidget(browse, row + 1, 2);
    grid.addWidget(plain_text(new QLabel(QStringLiteral("URL:"), parent)), row + 2, 0);
    grid.addWidget(url, row + 2, 1, 1, 2);
}

}  // namespace

// The base class is built from services.look and services.hand_over before services_ takes over
// the rest by move, so the body must read services_ and not the moved-from parameter.
swap_image_wizard::swap_image_wizard(swap_kind kind, swap_image_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      kind_(kind),
      services_(std::move(services)) {
    const variant_texts& texts = texts_of(kind);
    // The same two names serve as the registration keys in register_swap_image_wizards(); a change
    // to one belongs in both places.
    setObjectName(QString::fromUtf8(kind == swap_kind::rollover ? "rollover_image" : "frmimaged"));
    setWindowTitle(QString::fromUtf8(texts.caption));

    auto* frame1 = new QGroupBox(QStringLiteral("Images"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    txtout_ = line_edit(frame1, "txtout");
    txturlout_ = line_edit(frame1, "txturlout");
    txtover_ = line_edit(frame1, "txtover");
    txturlover_ = line_edit(frame1, "txturlover");
    auto* cmdbrowseout = push_button(frame1, "Browse", "cmdbrowseout");
    auto* cmdbrowseover = push_button(frame1, "Browse", "cmdbrowseover");
    auto* images = new QGridLayout(frame1);
    // The first picture fills grid rows 0 to 2 and the second rows 3 to 5.
    add_picture_rows(*images, 0, frame1, texts.first_heading, txtout_, cmdbrowseout, txturlout_);
    add_picture_rows(*images, 3, frame1, texts.second_heading, txtover_, cmdbrowseover, txturlover_);

    txtlink_ = line_edit(this, "txtlink");
    auto* cmdbrowselink = push_button(this, "Browse", "cmdbrowselink");
    txtalt_ = line_edit(this, "txtalt");
    cmbalign_ = editable_combo(this, "cmbalign");
    txtname_ = line_edit(this, "txtname");
    auto* fields = new QGridLayout;
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Link:"), this)), 0, 0);
    fields->addWidget(txtlink_, 0, 1);
    fields->addWidget(cmdbrowselink, 0, 2);
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Alternative Text:"), this)), 1, 0);
    fields->addWidget(txtalt_, 1, 1, 1, 2);
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Alignment:"), this)), 2, 0);
    fields->addWidget(cmbalign_, 2, 1, 1, 2);
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Name"), this)), 3, 0);
    fields->addWidget(txtname_, 3, 1, 1, 2);

    imagewb_ = new dialog_preview(this);
    imagewb_->setObjectName(QStringLiteral("imagewb"));
    imagewb_->setMinimumSize(320, 240);
    auto* cmdpreview = push_button(this, texts.preview_button, "cmdpreview");
    auto* cmdok = push_button(this, "&OK", "cmdok");
    auto* cmdcancel = push_button(this, "&Cancel", "cmdcancel");
    set_ok_button(*cmdok);

    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addLayout(fields);
    // The stretch takes up spare height below the fields, so they stay together at the top while
    // the preview on the right grows.
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(plain_text(new QLabel(QString::fromUtf8(texts.preview_label), this)));
    right->addWidget(imagewb_, 1);
    right->addWidget(cmdpreview, 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addLayout(buttons);

    // Copied out as a plain number so that the two handlers capture a value rather than the local
    // reference `texts`.
    const std::int16_t first_mode = texts.first_mode;
    connect(cmdbrowseout, &QPushButton::clicked, this, [this, first_mode] { browse_image(*txtout_, *txturlout_, first_mode); });
    connect(cmdbrowseover, &QPushButton::clicked, this,
            [this, first_mode] { browse_image(*txtover_, *txturlover_, static_cast<std::int16_t>(first_mode + 1)); });
    // textEdited fires for the user's typing but not for setText(), so the path that
    // browse_image() writes does not trigger a second computation over the address the picker just
    // gave.
    connect(txtout_, &QLineEdit::textEdited, this, [this] { address_of_typed_file(*txtout_, *txturlout_); });
    connect(txtover_, &QLineEdit::textEdited, this, [this] { address_of_typed_file(*txtover_, *txturlover_); });
    connect(cmdbrowselink, &QPushButton::clicked, this, [this] { browse_link(); });
    connect(cmdpreview, &QPushButton::clicked, this, [this] { show_swap_preview(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    // The written page reacts to the mouse only once it is out of design mode.
    connect(imagewb_, &web_view::document_complete, this, [this](bool) {
        if (preview_asked_) imagewb_->set_design_mode(false);
    });
}

// The dravik:: prefix is needed because this method's own name hides the free function. With no
// document shown there are no names to avoid, so the proposal is made from an empty list.
void swap_image_wizard::find_appropriate_imagename() {
    const std::string name = services_.documents.shown_document()
                                 ? dravik::find_appropriate_imagename(services_.documents.text_editor(), services_.tags)
                                 : dravik::find_appropriate_imagename(std::vector<std::string>{});
    txtname_->setText(QString::fromStdString(name));
}

// Design mode is switched on only after the blank page has loaded. preview_asked_ is still false
// then, so the document_complete handler leaves the mode alone until a real preview is shown.
void swap_image_wizard::load() {
    find_appropriate_imagename();
    for (const char* item : {"None", "bottom", "middle", "top", "left", "right"}) cmbalign_->addItem(QString::fromUtf8(item));
    cmbalign_->setCurrentIndex(0);
    // Without a browser the preview stays empty and the wizard works all the same.
    if (imagewb_->load_and_wait("about:blank", web_view::blank_page_limit)) imagewb_->set_design_mode(true);
}

void swap_image_wizard::browse_image(QLineEdit& file, QLineEdit& url, std::int16_t mode) {
    // Calling an empty std::function would throw, so without a picker the button does nothing. A
    // cancelled picker likewise leaves both fields as they were.
    if (!services_.image_picker) return;
    const std::optional<picked_image> picked = image_picker(services_.image_picker(), this, mode);
    if (!picked) return;
    url.setText(QString::fromStdString(picked->address));
    file.setText(QString::fromStdString(picked->file_path));
}

// Runs at each keystroke in a File field and overwrites its URL field, including an address typed
// by hand. With no document shown, the document name and site root are passed as empty text.
void swap_image_wizard::address_of_typed_file(const QLineEdit& file, QLineEdit& url) {
    const clscodewindow* shown = services_.documents.shown_document();
    const std::string_view document = shown ? std::string_view(shown->FILENAME) : std::string_view();
    const std::string_view site_root = shown ? std::string_view(shown->site_root) : std::string_view();
    const std::string path = text_of(file);
    const std::string address = text_of(url);
    const std::optional<computed_address> computed = compute_file_address(
        address_pair::image_file, {first_image_relative_to(document, site_root), path, address, document, site_root});
    // An emptied File field empties the address too, whatever was computed, so missing_picture()
    // then reports that picture.
    url.setText(computed && !path.empty() ? QString::fromStdString(computed->address) : QString());
}

// Looks at the addresses, not the file paths: a picture given by URL alone is enough. When both
// are empty the first heading is returned, so the user hears of one picture at a time.
std::string swap_image_wizard::missing_picture() const {
    const variant_texts& texts = texts_of(kind_);
    if (txturlout_->text().isEmpty()) return texts.first_heading;
    if (txturlover_->text().isEmpty()) return texts.second_heading;
    return "";
}

void swap_image_wizard::browse_link() {
    if (!services_.link_picker) return;
    std::string& answer = hand_over().last_inserted_text;
    // Cleared before the dialog opens, because the hand-over text is shared and an earlier
    // insertion would otherwise look like the answer after a cancel.
    answer.clear();
    {
        linkins picker(services_.link_picker(), this);
        picker.set_form_mode(linkins::link_picker);
        picker.exec();
    }
    if (answer.empty()) return;
    // Without a separator find() gives npos and substr() keeps the whole answer; with
    // "a.htm|||+|||x" the field receives "a.htm".
    txtlink_->setText(QString::fromStdString(answer.substr(0, answer.find(link_separator))));
}

swap_image_fields swap_image_wizard::fields() const {
    // The struct is filled by position: name, link, first address, second address, alternative
    // text, alignment. The order must follow its declaration.
    return {text_of(*txtname_), text_of(*txtlink_), text_of(*txturlout_), text_of(*txturlover_), text_of(*txtalt_),
            cmbalign_->currentText().toStdString()};
}

std::optional<swap_image_fields> swap_image_wizard::fields_with_usable_name() {
    swap_image_fields typed = fields();
    // The name prefixes the page's shared script variables: one bad name stops every swapping image,
    // and in the preview runs as script.
    if (!is_script_identifier(typed.name)) {
        services_.asker.show(bad_name_text);
        return std::nullopt;
    }
    return typed;
}

void swap_image_wizard::show_swap_preview() {
    const std::optional<swap_image_fields> typed = fields_with_usable_name();
    if (!typed) return;
    // The folder is made at the first preview and reused, so later previews overwrite the same
    // preview.html.
    if (!preview_folder_) preview_folder_ = std::make_unique<private_page_folder>();
    if (preview_folder_->path().empty()) {
        // Dropping the failed folder lets the next press try again instead of meeting the same
        // empty path.
        preview_folder_.reset();
        services_.asker.show("The preview could not be written: no temporary folder could be made.");
        return;
    }
    // No separator is added here, so this relies on the folder's path ending in one.
    const std::string path = preview_folder_->path() + "preview.html";
    const std::string page = swap_preview_page(kind_, *typed, text_of(*txtout_), text_of(*txtover_));
    const file_write_result written = write_page_file(path, page, {page_encoding::form::utf8, true, ""});
    if (!written.ok) {
        services_.asker.show("The preview could not be written: " + written.error);
        return;
    }
    // Set after the page is written and before it is shown, so that its completion is the one that
    // ends design mode. A failed first write leaves the blank page in design mode.
    preview_asked_ = true;
    // The preview shows the two pictures chosen, wherever they are, and nothing else of the disk.
    imagewb_->set_also_reachable({text_of(*txtout_), text_of(*txtover_)});
    // Comes after set_also_reachable(), so the two pictures are already permitted when the page
    // starts asking for them.
    imagewb_->show_file(path);
}

void swap_image_wizard::ok() {
    // The heading is trimmed for the message: "Image after click:" is quoted as "Image after
    // click". The +1 turns the index of the last kept character into a length.
    if (const std::string missing = missing_picture(); !missing.empty()) {
        services_.asker.show("Please choose a file or type an address for the picture \"" +
                             missing.substr(0, missing.find_last_not_of(" :") + 1) + "\".");
        return;
    }
    const std::optional<swap_image_fields> typed = fields_with_usable_name();
    if (!typed) return;
    if (services_.documents.shown_document()) {
        const std::string element = swap_element(kind_, *typed);
        // Handed over even though the element is also placed directly into the document below.
        hand_over().last_inserted_text = element;
        const std::size_t start = place_swap_image(services_.documents.text_editor(), element, *typed);
        // The range covers just the element, from where it was placed; an element of 80 characters
        // at 200 gives 200 to 280.
        services_.documents.hooks().set_color_syntax_range(start, start + element.size());
        if (services_.show_editor) services_.show_editor();
    }
    accept();
}

void register_swap_image_wizards(dialog_interface& dialogs, std::function<swap_image_services()> services) {
    for (const swap_kind kind : {swap_kind::rollover, swap_kind::depressible}) {
        dialogs.register_dialog(kind == swap_kind::rollover ? "rollover_image" : "frmimaged",
                                [services, kind](QWidget* owner, const dialog_parameters&) -> QWidget* {
                                    return new swap_image_wizard(kind, services(), owner);
                                });
    }
}

}  // namespace dravik
