/*
 * Turns lines of text into a list, with a live preview, and can copy a bullet image into a folder
 * of the user's choice. Loading fills the bullet catalogue, the text box and the output folder,
 * and only then chooses a list type, because that draws the first preview from all of them. Clicks
 * refresh the preview at once, while typing goes through a short timer. Preview and final markup
 * come from the same method, which differs only in the image address. On OK the image is copied
 * first, since the final address is derived from the copy's path, which is remembered across
 * showings.
 */
#include "builders/ui/listfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "builders/list_bullet_copy.h"
#include "commands/recordable_edit.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/file_pickers.h"
#include "shared/generated_copy.h"
#include "shared/paths_and_urls.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Name under which a style button carries its list type value; type_option() writes it and
// chosen_value() reads it back.
constexpr const char* type_value_property = "type_value";
// Typing refreshes the preview once it pauses this long.

QRadioButton* type_option(QWidget* frame, const char* name, const char* caption, int top, const char* value = nullptr) {
    // Buttons made without `value` carry no property. Those are the four list types, which
    // chosen_type() tells apart by pointer.
    auto* button = new QRadioButton(QString::fromUtf8(caption), frame);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(12, top, 190, 22);
    if (value) button->setProperty(type_value_property, QString::fromUtf8(value));
    return button;
}

QGroupBox* placed_frame(QWidget* parent, const char* name, const char* caption, const QRect& place) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    return box;
}

// The chosen option's type value among the frame's options.
std::string chosen_value(const QGroupBox& frame) {
    // Radio buttons with the same parent exclude each other, so at most one is checked and the
    // search can stop there. With none checked the value is empty.
    for (const QRadioButton* button : frame.findChildren<QRadioButton*>())
        if (button->isChecked()) return button->property(type_value_property).toString().toStdString();
    return {};
}

// Puts "\r" before each "\n": "a\nb" becomes "a\r\nb". The text must not hold "\r\n" already, or
// it would come out as "\r\r\n"; load() converts the selection for that reason. Going byte by byte
// is sound in UTF-8, where no multi-byte character contains the byte of "\n". The reserve allows
// one line break per 16 bytes, and more of them just make the string grow.
std::string crlf_lines(const QString& text) {
    std::string lines;
    const QByteArray bytes = text.toUtf8();
    lines.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : bytes) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

}  // namespace

// The base class reads `services` before the move into `services_`. build_frames() has to run
// before the connections at the end, which use the count field it creates. The count is set to "1"
// in there while nothing listens yet, so no refresh starts during construction.
listfrm::listfrm(list_wizard_services services, std::shared_ptr<list_wizard_memory> memory, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)),
      memory_(std::move(memory)) {
    setObjectName(QStringLiteral("listfrm"));
    setWindowTitle(QStringLiteral("List Wizard"));
    resize(656, 616);
    build_frames();

    auto* list_label = plain_text(new QLabel(QStringLiteral("Enter on each line a different list item"), this));
    list_label->setGeometry(244, 8, 400, 20);
    txtlist_ = new QPlainTextEdit(this);
    txtlist_->setObjectName(QStringLiteral("txtlist"));
    txtlist_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtlist_->setGeometry(244, 30, 404, 118);
    auto* text_note = plain_text(new QLabel(QStringLiteral("Each line is written as text. A line taken from the selection keeps its "
                                                "markup while it stays as it was."),
                                 this));
    text_note->setObjectName(QStringLiteral("lbl_lines_are_text"));
    text_note->setWordWrap(true);
    text_note->setGeometry(244, 150, 404, 34);
    auto* preview_label = plain_text(new QLabel(QStringLiteral("Preview:"), this));
    preview_label->setGeometry(244, 186, 200, 20);
    wblist_ = new dialog_preview(this);
    wblist_->setObjectName(QStringLiteral("wblist"));
    wblist_->setGeometry(244, 208, 404, 170);

    auto* cmdok = push_button(this, "cmdok", QStringLiteral("OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("Cancel"));
    cmdok->setGeometry(460, 580, 90, 28);
    cmdcancel->setGeometry(558, 580, 90, 28);
    set_ok_button(*cmdok);

    // One shot per pause: each change starts the wait afresh, so a burst of typing ends in one
    // refresh.
    typing_pause_.setSingleShot(true);
    typing_pause_.setInterval(dialog_preview::typing_pause_ms);
    connect(&typing_pause_, &QTimer::timeout, this, [this] { refresh_preview(); });
    connect(txtlist_, &QPlainTextEdit::textChanged, this, [this] { refresh_soon(); });
    connect(txtcountstart_, &QLineEdit::textChanged, this, [this] { refresh_soon(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void listfrm::build_frames() {
    auto* frmtype = placed_frame(this, "frmtype", "Type", {8, 8, 228, 130});
    optbullets_ = type_option(frmtype, "optbullets", "Bullets (Unordered)", 24);
    optnumbers_ = type_option(frmtype, "optnumbers", "Numbers (Ordered)", 50);
    optdefinition_ = type_option(frmtype, "optdefinition", "Definition List", 76);
    optcb_ = type_option(frmtype, "optcb", "Custom Bullets", 102);
    const std::pair<QRadioButton*, list_type> types[] = {{optbullets_, list_type::bullets},
                                                         {optnumbers_, list_type::numbers},
                                                         {optdefinition_, list_type::definition},
                                                         {optcb_, list_type::custom_bullets}};
    // Uses clicked, which setChecked() doesn't send; code that checks a type button itself, as
    // load() does, must also call choose_list_type(). The type is copied into the handler because
    // the `types` array is gone once this method returns.
    for (const auto& [button, type] : types)
        connect(button, &QRadioButton::clicked, this, [this, type = type] { choose_list_type(type); });

    // This frame and the numbering frame start at the same point, so they can't both be visible;
    // choose_list_type() shows one or neither. Each has one style checked from the start, so
    // chosen_value() finds a value before any click.
    frmbullets_ = placed_frame(this, "frmbullets", "Rendering Style", {8, 146, 228, 104});
    type_option(frmbullets_, "optrbullets", "Bullets", 24, "disc")->setChecked(true);
    type_option(frmbullets_, "optrcircles", "Circles", 50, "circle");
    type_option(frmbullets_, "optrsquares", "Squares", 76, "square");
    frmnum_ = placed_frame(this, "frmnum", "Numbering Style", {8, 146, 228, 156});
    type_option(frmnum_, "optnsnumbers", "1, 2, 3, ...", 24, "1")->setChecked(true);
    type_option(frmnum_, "optnsletsmall", "a, b, c, ...", 50, "a");
    type_option(frmnum_, "optnsletbig", "A, B, C, ...", 76, "A");
    type_option(frmnum_, "optnslatsmall", "i, ii, iii, ...", 102, "i");
    type_option(frmnum_, "optnslatbig", "I, II, III, ...", 128, "I");
    for (QGroupBox* style : {frmbullets_, frmnum_})
        for (QRadioButton* button : style->findChildren<QRadioButton*>())
            connect(button, &QRadioButton::clicked, this, [this] { refresh_preview(); });
    frmcount_ = placed_frame(this, "frmcount", "", {8, 306, 228, 72});
    auto* count_label = plain_text(new QLabel(QStringLiteral("Start Count from Number:"), frmcount_));
    count_label->setGeometry(12, 8, 204, 20);
    txtcountstart_ = line_edit(frmcount_, "txtcountstart");
    txtcountstart_->setGeometry(12, 32, 100, 26);
    txtcountstart_->setText(QStringLiteral("1"));

    frcustomb_ = placed_frame(this, "frcustomb", "Bullet Image", {8, 386, 640, 186});
    chk_predefined_image_ = new QCheckBox(QStringLiteral("User predefined bullet image"), frcustomb_);
    chk_predefined_image_->setObjectName(QStringLiteral("chk_predefined_image"));
    chk_predefined_image_->setGeometry(12, 24, 230, 22);
    cmbcustomb_ = editable_combo(frcustomb_, "cmbcustomb");
    cmbcustomb_->setGeometry(246, 22, 220, 26);
    piccustomb_ = plain_text(new QLabel(frcustomb_));
    piccustomb_->setObjectName(QStringLiteral("piccustomb"));
    piccustomb_->setGeometry(478, 18, 36, 36);
    piccustomb_->setAlignment(Qt::AlignCenter);
    chk_custom_image_ = new QCheckBox(QStringLiteral("Use Custom Image"), frcustomb_);
    chk_custom_image_->setObjectName(QStringLiteral("chk_custom_image"));
    chk_custom_image_->setGeometry(12, 58, 230, 22);
    auto* file_label = plain_text(new QLabel(QStringLiteral("Filename:"), frcustomb_));
    file_label->setGeometry(30, 86, 80, 26);
    txtcbfilename_ = line_edit(frcustomb_, "txtcbfilename");
    txtcbfilename_->setGeometry(112, 86, 410, 26);
    auto* cmd_browse = push_button(frcustomb_, "cmd_browse", QStringLiteral("Browse"));
    cmd_browse->setGeometry(530, 85, 96, 28);
    auto* folder_frame = placed_frame(frcustomb_, "frimagesdir", "Images Output Directory", {8, 118, 624, 60});
    txt_images_dir_ = line_edit(folder_frame, "txt_images_dir");
    txt_images_dir_->setGeometry(8, 24, 500, 26);
    auto* cmd_images_dir = push_button(folder_frame, "cmd_images_dir", QStringLiteral("Browse"));
    cmd_images_dir->setGeometry(516, 23, 96, 28);

    // Ticking one box unticks the other; both may stand unticked.
    connect(chk_predefined_image_, &QCheckBox::toggled, this, [this](bool on) {
        // The two handlers can't call each other endlessly: unticking sends toggled(false), which
        // neither acts on.
        if (on) chk_custom_image_->setChecked(false);
    });
    connect(chk_custom_image_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chk_predefined_image_->setChecked(false);
    });
    // activated comes from a user's choice alone, whereas editTextChanged also follows changes
    // made by code, such as setCurrentIndex(). Code that selects an entry therefore calls
    // choose_bullet() itself.
    connect(cmbcustomb_, &QComboBox::activated, this, [this](int entry) { choose_bullet(entry); });
    connect(cmbcustomb_, &QComboBox::editTextChanged, this, [this] { bullet_text_edited(); });
    connect(cmd_browse, &QPushButton::clicked, this, [this] { browse_custom_image(); });
    connect(cmd_images_dir, &QPushButton::clicked, this, [this] { browse_images_folder(); });
}

void listfrm::load() {
    load_bullet_list();
    wblist_->navigate("about:blank");
    editor& text = services_.documents.text_editor();
    QString selected = QString::fromStdString(text.selected_text());
    // The selection is brought to "\n" for the text box, then back to "\r\n" for `selection_`.
    // calculate_list_html() converts the box's text in the same way, so a line nobody edited is
    // equal on both sides and can be recognised.
    selected.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    selection_ = crlf_lines(selected);
    {
        // Keeps filling the box from starting the typing timer; the call at the end of this method
        // draws the preview anyway.
        const QSignalBlocker quiet(txtlist_);
        txtlist_->setPlainText(selected);
    }
    // The output folder is the site's root if there is one, else the folder of the shown file
    // unless that document is new, else the working directory. currentPath() returns no closing
    // slash, so one is added.
    const clscodewindow* shown = services_.documents.shown_document();
    if (shown && !shown->site_root.empty())
        txt_images_dir_->setText(QString::fromStdString(shown->site_root));
    else if (shown && !shown->new_doc)
        txt_images_dir_->setText(QString::fromStdString(get_directory_from_path(shown->FILENAME)));
    else
        txt_images_dir_->setText(QDir::currentPath() + QLatin1Char('/'));
    // setChecked() sends no click, hence the direct call. It comes last because it draws the
    // preview from the text, the selection and the catalogue loaded above.
    optbullets_->setChecked(true);
    choose_list_type(list_type::bullets);
}

void listfrm::load_bullet_list() {
    catalogue_ = dravik::load_bullet_list(services_.program_folder);
    {
        const QSignalBlocker quiet(cmbcustomb_);
        cmbcustomb_->clear();
        // Each item stores its catalogue position counted from 1. Missing item data reads as 0,
        // which can then never be mistaken for the first entry.
        for (std::size_t i = 0; i < catalogue_.entries.size(); ++i)
            cmbcustomb_->addItem(QString::fromStdString(catalogue_.entries[i].caption), static_cast<int>(i + 1));
        // No item is current at first; only the text is set. The lookup goes by text, so this
        // still names a bullet if the catalogue has an entry of that caption.
        cmbcustomb_->setCurrentIndex(-1);
        cmbcustomb_->setEditText(QStringLiteral("Red Sphere"));
    }
    // A catalogue error isn't fatal: after the message the wizard goes on with the entries it has,
    // and choose_list_type() allows for there being none.
    if (!catalogue_.error.empty())
        services_.asker.message_box("The predefined bullet images cannot be listed: " + catalogue_.error,
                                    message_buttons::ok, message_icon::warning);
}

// Bullets are the fallback, so a type results even while no button is checked.
list_type listfrm::chosen_type() const {
    if (optnumbers_->isChecked()) return list_type::numbers;
    if (optdefinition_->isChecked()) return list_type::definition;
    if (optcb_->isChecked()) return list_type::custom_bullets;
    return list_type::bullets;
}

void listfrm::choose_list_type(list_type type) {
    frmbullets_->setVisible(type == list_type::bullets);
    frmnum_->setVisible(type == list_type::numbers);
    frmcount_->setVisible(type == list_type::numbers);
    frcustomb_->setVisible(type == list_type::custom_bullets);
    // Each switch to custom bullets starts over with the first predefined image. With an empty
    // catalogue both boxes end up unticked.
    if (type == list_type::custom_bullets) {
        chk_custom_image_->setChecked(false);
        if (catalogue_.entries.empty()) {
            chk_predefined_image_->setChecked(false);
        } else {
            // Selecting the item puts its caption in the edit field, which is where
            // choose_bullet() finds the image; the order of these two calls matters.
            cmbcustomb_->setCurrentIndex(0);
            choose_bullet(0);
            chk_predefined_image_->setChecked(true);
        }
    }
    // Comes after the boxes are settled, because their ticks decide which image the preview uses.
    refresh_preview();
}

// Goes by the text in the edit field and not by the current index, since typing doesn't have to
// move the index. The text must equal an entry's caption; of two equal captions the first wins.
// The stored position is checked against 1 to the number of entries before use, so position 1
// reads entries[0].
std::optional<std::string> listfrm::get_custom_bullet_filename() const {
    const int entry = cmbcustomb_->findText(cmbcustomb_->currentText(), Qt::MatchExactly);
    if (entry < 0) return std::nullopt;
    const int position = cmbcustomb_->itemData(entry).toInt();
    if (position < 1 || position > static_cast<int>(catalogue_.entries.size())) return std::nullopt;
    return bullet_image_path(catalogue_.entries[position - 1].filename, services_.program_folder);
}

// `entry` serves only to turn away a negative index; the image itself is found through the text of
// the field. A text without an entry ends the method without a message.
void listfrm::choose_bullet(int entry) {
    if (entry < 0) return;
    const std::optional<std::string> path = get_custom_bullet_filename();
    if (!path) return;
    // With an error code the file test doesn't throw; a path that can't be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        services_.asker.message_box("Error: File  " + *path + " does not exist !", message_buttons::ok,
                                    message_icon::warning);
        // A picture of the bullet chosen before may still be on its way, so the reader is stopped
        // along with clearing the box.
        bullet_reader_.stop();
        piccustomb_->clear();
        return;
    }
    // Read aside, as the browser shows it, upright whatever way a camera stored it; what stood in
    // the box belongs to another bullet.
    piccustomb_->clear();
    // Removes the reason a former bullet may have left for not being read.
    piccustomb_->setToolTip(plain_tool_tip(QString()));
    bullet_reader_.read(*path, {}, [this](const picture_read& read) {
        // A failed read leaves the box empty and gives the reason as its tool tip, with a general
        // wording where the reader gives none.
        if (read.image.isNull()) {
            piccustomb_->setToolTip(plain_tool_tip(
                QStringLiteral("Not read: ") +
                QString::fromStdString(read.refusal.empty() ? "no picture is read from it" : read.refusal)));
            return;
        }
        // The box is 36 by 36: a picture of 72 by 36 is shown at 36 by 18, while one of 16 by 16
        // stays as it is.
        QPixmap picture = QPixmap::fromImage(read.image);
        // A bullet is shown as it will look; only one too big for the box is made smaller.
        if (picture.width() > piccustomb_->width() || picture.height() > piccustomb_->height())
            picture = picture.scaled(piccustomb_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        piccustomb_->setPixmap(picture);
    });
    refresh_preview();
    chk_predefined_image_->setChecked(true);
}

void listfrm::bullet_text_edited() {
    // Typed text that names no entry leaves no predefined image to use.
    if (!get_custom_bullet_filename()) chk_predefined_image_->setChecked(false);
}

void listfrm::browse_custom_image() {
    if (const std::optional<picked_image> picked = image_picker(services_.image_picker(), this, 6))
        txtcbfilename_->setText(QString::fromStdString(picked->file_path));
    // Runs whether or not a file was picked, and unticks the predefined box through the toggled
    // handler.
    chk_custom_image_->setChecked(true);
}

void listfrm::browse_images_folder() {
    // An empty answer means no folder was chosen, and the field keeps its text.
    const std::string folder = browse_for_folder(services_.asker);
    if (!folder.empty()) txt_images_dir_->setText(QString::fromStdString(folder));
}

void listfrm::refresh_soon() { typing_pause_.start(); }

// Stops a pending typing refresh, which would draw the same fields again. Building the text also
// tells the preview which picture it may reach, so that is in place before show_text() runs.
void listfrm::refresh_preview() {
    typing_pause_.stop();
    wblist_->show_text(calculate_list_html(false));
}

// Gathers the fields for the free function of the same name. The type value stays empty for
// definition lists and custom bullets, and the address for all but custom bullets. Not const,
// because the preview path changes what the preview may reach.
std::string listfrm::calculate_list_html(bool pressedok) {
    const list_type type = chosen_type();
    list_fields fields{type, {}, txtcountstart_->text().toStdString(), crlf_lines(txtlist_->toPlainText()), selection_};
    if (type == list_type::bullets) fields.type_value = chosen_value(*frmbullets_);
    if (type == list_type::numbers) fields.type_value = chosen_value(*frmnum_);
    std::string address;
    if (type == list_type::custom_bullets) {
        if (pressedok) {
            // Relies on ok() having stored the copied file's path just before. When nothing was
            // copied this time, the path from an earlier copy is used. Without a shown document
            // the page and root are passed as empty text.
            const clscodewindow* shown = services_.documents.shown_document();
            address = bullet_address_in_page(shown ? shown->site_root : "", shown ? shown->FILENAME : "",
                                             memory_->copied_bullet_path);
        } else {
            // The predefined image counts only when its box alone is ticked. In the other cases,
            // including neither box ticked or a text that names no entry, the typed file name is
            // used.
            const bool predefined = chk_predefined_image_->isChecked() && !chk_custom_image_->isChecked();
            const std::optional<std::string> bullet = predefined ? get_custom_bullet_filename() : std::nullopt;
            // The preview reads the chosen picture through its own scheme, wherever it lies.
            const std::string picture = bullet ? *bullet : txtcbfilename_->text().toStdString();
            wblist_->set_also_reachable({picture});
            address = path_address(picture);
        }
    }
    return dravik::calculate_list_html(fields, address);
}

// The plan is made first and touches nothing here. A message in it or a failed copy returns with
// the window open and nothing inserted, so the user can correct the fields and press OK again.
void listfrm::ok() {
    const list_ok_plan plan = plan_list_ok({chosen_type() == list_type::custom_bullets,
                                            chk_predefined_image_->isChecked(), chk_custom_image_->isChecked(),
                                            txt_images_dir_->text().toStdString(),
                                            txtcbfilename_->text().toStdString(), get_custom_bullet_filename()});
    if (!plan.message.empty()) {
        services_.asker.message_box(plan.message, message_buttons::ok, message_icon::warning);
        return;
    }
    // An empty source means that there is nothing to copy, as the remembered path then stays as it
    // is.
    if (!plan.source.empty()) {
        if (const std::string error = copy_generated_file(plan.source, plan.destination); !error.empty()) {
            services_.asker.message_box("The bullet image could not be copied to " + plan.destination + ": " + error +
                                            ". Nothing was inserted.",
                                        message_buttons::ok, message_icon::warning);
            return;
        }
        // Set only after the copy succeeded and before the markup is built, which reads it for the
        // bullet's address.
        memory_->copied_bullet_path = plan.destination;
    }
    const std::string markup = calculate_list_html(true);
    // With no document shown nothing is inserted, yet the window still closes as accepted.
    if (services_.documents.shown_document()) insert_markup(services_.documents, hand_over(), markup);
    accept();
}

// One memory is made at registration and shared by the windows created later, so the path of the
// last copied bullet outlives each of them. The services are asked for anew at each showing.
void register_list_wizard(dialog_interface& dialogs, std::function<list_wizard_services()> services) {
    auto memory = std::make_shared<list_wizard_memory>();
    dialogs.register_dialog("listfrm", [services = std::move(services), memory](QWidget* owner,
                                                                               const dialog_parameters&) -> QWidget* {
        return new listfrm(services(), memory, owner);
    });
}

}  // namespace dravik
