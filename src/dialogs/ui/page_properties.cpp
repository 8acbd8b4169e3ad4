/*
 * Edits the settings of a whole page in four tabs: title, colours and margins, meta texts,
 * language and direction, and icon and scrollbar. load() fills the form, partly from the page's
 * text, fields() gathers it into one record, and ok() applies that record to the editor. lists_ is
 * handed to the reading of the body tag and again to the writing, so both work over the same
 * object. Icon choices are only noted in icon_change_ while the dialog is open; ok() carries them
 * out, and Cancel leaves the icon file as it was.
 */
#include "dialogs/ui/page_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <chrono>

#include "dialogs/ui/scrollbar_section.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "platform/ui/web_view.h"
#include "shared/attribute_escape.h"
#include "shared/colour_codes.h"
#include "shared/element_content.h"
#include "shared/file_pickers.h"
#include "shared/hand_over_values.h"
#include "shared/page_title.h"
#include "shared/text_difference.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

constexpr int margin_limit = 9999;

// Ties one colour's caption and widget names to its body attribute. A row's position is also its
// index in colour_boxes_ and colour_buttons_, so one number finds all of them.
struct colour_row {
    const char* caption;
    const char* box;
    const char* button;
    std::size_t attribute;  // into page_body_attributes
};
// The background colour must stay first: the scrollbar section reads the page's background from
// colour_boxes_[0]. The other rows can be found by their attribute index.
constexpr std::array<colour_row, 5> colour_rows{{
    {"Background color:", "txtbackcolor", "Command1", body_index::bgcolor},
    {"Text color:", "txttxtcolor", "Command2", body_index::text},
    {"Link color:", "txtlinkcolor", "Command3", body_index::link},
    {"Visited Links color:", "txtvislcolor", "Command4", body_index::vlink},
    {"Active Links color:", "txtaclinkscolor", "Command5", body_index::alink},
}};

constexpr const char* icon_explanation =
    "Icon that will be shown on the left of  the Internet Explorer bar if  the user has added  the webpage to "
    "Favourites. It should be 16x16 Pixels and only 16 colors .";
constexpr const char* save_first_question =
    "You have to save the webpage before choosing this option.\r\nDo you want to save it now?";
constexpr const char* remove_question =
    "Warning. You are going to remove the file favicon.ico from your webpage root directory.\r\n"
    "Therefore other webpages found in the same directory will not be able to use it ,too.\r\n"
    "Do you want to delete this file ?";

// Passes the length explicitly, because a string_view need not end in a null character.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

text_stepper* margin_box(QWidget* parent, const char* name) {
    auto* box = new text_stepper(0, margin_limit, 1, parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

QLabel* label(QWidget* parent, const char* caption) { return plain_text(new QLabel(QString::fromUtf8(caption), parent)); }

}  // namespace

// The tab builders use services_, since the parameter has been moved from by the time the body
// runs. They also create the widgets that load() and fields() reach through members, so all four
// must run here, before either of those.
page_properties::page_properties(page_properties_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("page_properties"));
    setWindowTitle(QStringLiteral("Page Properties"));
    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    sstab1_->addTab(build_main_tab(), QStringLiteral("Main"));
    sstab1_->addTab(build_meta_tab(), QStringLiteral("Meta Info"));
    sstab1_->addTab(build_international_tab(), QStringLiteral("International"));
    sstab1_->addTab(build_effects_tab(), QStringLiteral("Effects"));

    auto* buttons = ok_cancel_row([this] { ok(); });
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(sstab1_);
    whole->addLayout(buttons);
}

QWidget* page_properties::build_main_tab() {
    auto* tab = new QWidget(this);
    txttitle_ = line_edit(tab, "txttitle", 320);
    txtbackground_ = line_edit(tab, "txtbackground");
    auto* cmdbrowse = push_button(tab, "cmdbrowse", QStringLiteral("&Browse"));
    auto* top = new QGridLayout;
    top->addWidget(label(tab, "Title:"), 0, 0);
    top->addWidget(txttitle_, 0, 1, 1, 2);
    top->addWidget(label(tab, "Background image:"), 1, 0);
    top->addWidget(txtbackground_, 1, 1);
    top->addWidget(cmdbrowse, 1, 2);

    auto* colours = new QGroupBox(QStringLiteral("Colors"), tab);
    auto* colour_grid = new QGridLayout(colours);
    for (std::size_t i = 0; i < colour_rows.size(); ++i) {
        colour_boxes_[i] = line_edit(colours, colour_rows[i].box, 90);
        // The button carries no text because its face serves as the swatch, painted by
        // show_colour() and choose_colour().
        colour_buttons_[i] = push_button(colours, colour_rows[i].button, QString());
        colour_buttons_[i]->setFixedSize(24, 22);
        colour_buttons_[i]->setToolTip(QStringLiteral("Click me to change color"));
        const int row = static_cast<int>(i);
        colour_grid->addWidget(label(colours, colour_rows[i].caption), row, 0);
        colour_grid->addWidget(colour_boxes_[i], row, 1);
        colour_grid->addWidget(colour_buttons_[i], row, 2);
        // The index is captured by value: the click comes long after the loop variable is gone.
        connect(colour_buttons_[i], &QPushButton::clicked, this, [this, i] { choose_colour(i); });
    }

    auto* margins = new QGroupBox(QStringLiteral("Margins"), tab);
    txtlmargin_ = margin_box(margins, "txtlmargin");
    txttmargin_ = margin_box(margins, "txttmargin");
    txtmarginw_ = margin_box(margins, "txtmarginw");
    txtmarginh_ = margin_box(margins, "txtmarginh");
    chk_same_margins_ = new QCheckBox(QStringLiteral("Same"), margins);
    chk_same_margins_->setObjectName(QStringLiteral("chk_same_margins"));
    // Ticked from the start, so the copying between margins is already at work while
    // load_body_attributes() fills the boxes.
    chk_same_margins_->setChecked(true);
    auto* margin_grid = new QGridLayout(margins);
    margin_grid->addWidget(label(margins, "Left Margin:"), 0, 0);
    margin_grid->addWidget(txtlmargin_, 0, 1);
    margin_grid->addWidget(label(margins, "Top Margin:"), 1, 0);
    margin_grid->addWidget(txttmargin_, 1, 1);
    margin_grid->addWidget(label(margins, "Margin Width:"), 2, 0);
    margin_grid->addWidget(txtmarginw_, 2, 1);
    margin_grid->addWidget(label(margins, "Margin Height:"), 3, 0);
    margin_grid->addWidget(txtmarginh_, 3, 1);
    margin_grid->addWidget(chk_same_margins_, 4, 0, 1, 2);
    margin_grid->setRowStretch(5, 1);
    // With "Same" ticked the left margin and the margin width go together, as do the top margin
    // and the margin height.
    const std::pair<text_stepper*, text_stepper*> pairs[] = {{txtlmargin_, txtmarginw_}, {txttmargin_, txtmarginh_}};
    // Each pair is connected in both directions, so either box can lead: 10 typed as the left
    // margin also becomes the margin width, and the reverse. The lambdas capture the pointers by
    // value because the array of pairs ends with this method.
    for (const auto& pair : pairs) {
        text_stepper* one = pair.first;
        text_stepper* other = pair.second;
        connect(one, &text_stepper::textChanged, this, [this, one, other] { copy_margin(*one, *other); });
        connect(other, &text_stepper::textChanged, this, [this, one, other] { copy_margin(*other, *one); });
    }

    auto* groups = new QHBoxLayout;
    groups->addWidget(colours, 3);
    groups->addWidget(margins, 2);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addStretch(1);
    connect(cmdbrowse, &QPushButton::clicked, this, [this] { browse_background(); });
    return tab;
}

// load() puts nothing into these three boxes, so they open empty whatever meta elements the page
// already has.
QWidget* page_properties::build_meta_tab() {
    auto* tab = new QWidget(this);
    txtmetatitle_ = line_edit(tab, "txtmetatitle", 320);
    txtmetadescription_ = line_edit(tab, "txtmetadescription");
    txtmetakeywords_ = line_edit(tab, "txtmetakeywords");
    auto* grid = new QGridLayout(tab);
    grid->addWidget(label(tab, "Title:"), 0, 0);
    grid->addWidget(txtmetatitle_, 0, 1);
    grid->addWidget(label(tab, "Description:"), 1, 0);
    grid->addWidget(txtmetadescription_, 1, 1);
    grid->addWidget(label(tab, "Keywords:"), 2, 0);
    grid->addWidget(txtmetakeywords_, 2, 1);
    grid->setRowStretch(3, 1);
    return tab;
}

// Both boxes are left without entries here; load() adds the choices and then shows the default
// one.
QWidget* page_properties::build_international_tab() {
    auto* tab = new QWidget(this);
    cmblang_ = editable_combo(tab, "cmblang");
    cmbtextdir_ = editable_combo(tab, "cmbtextdir");
    for (QComboBox* box : {cmblang_, cmbtextdir_}) box->setMinimumWidth(160);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(label(tab, "Language:"), 0, 0);
    grid->addWidget(cmblang_, 0, 1);
    grid->addWidget(label(tab, "Text Direction:"), 1, 0);
    grid->addWidget(cmbtextdir_, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return tab;
}

QWidget* page_properties::build_effects_tab() {
    auto* tab = new QWidget(this);
    auto* icon = new QGroupBox(QStringLiteral("Favourites Icon"), tab);
    auto* explanation = label(icon, icon_explanation);
    explanation->setWordWrap(true);
    txtwbicon_ = line_edit(icon, "txtwbicon", 280);
    // Only Browse and Remove fill it: what OK does with the icon follows them alone.
    txtwbicon_->setReadOnly(true);
    auto* cmdchoose = push_button(icon, "cmdchoose", QStringLiteral("Browse"));
    auto* cmdicoremove = push_button(icon, "cmdicoremove", QStringLiteral("Remove"));
    auto* icon_grid = new QGridLayout(icon);
    icon_grid->addWidget(explanation, 0, 0, 1, 4);
    icon_grid->addWidget(label(icon, "Icon File (IE):"), 1, 0);
    icon_grid->addWidget(txtwbicon_, 1, 1);
    icon_grid->addWidget(cmdchoose, 1, 2);
    icon_grid->addWidget(cmdicoremove, 1, 3);

    // The background colour is handed over as a function, not a value, so the section gets the
    // box's text at the moment it asks, including a colour changed on the first tab since the
    // dialog opened.
    scrollbar_ = new scrollbar_section({services_.hand_over, services_.choose_colour,
                                        [this] { return text_of(*colour_boxes_[0]); }},
                                       tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(icon);
    layout->addWidget(scrollbar_);
    layout->addStretch(1);
    connect(cmdchoose, &QPushButton::clicked, this, [this] { choose_icon(); });
    connect(cmdicoremove, &QPushButton::clicked, this, [this] { remove_icon(); });
    return tab;
}

void page_properties::load() {
    open_documents& documents = services_.documents;
    if (documents.shown_document()) {
        // The field shows the title as a reader sees it; applied, it is written only when changed.
        title_shown_ = decode_element_content(get_document_title(documents.text_editor().text()));
        txttitle_->setText(QString::fromStdString(title_shown_));
        load_body_attributes();
    }
    for (const std::string& language : page_languages()) cmblang_->addItem(QString::fromStdString(language));
    for (std::string_view direction : page_directions) cmbtextdir_->addItem(qtext(direction));
    // This comes after the entries are added, because the first one added to an empty box becomes
    // current and would otherwise be what the box shows.
    for (QComboBox* box : {cmblang_, cmbtextdir_}) box->setCurrentText(qtext(page_default_entry));
    // Shows an icon the page already has without touching icon_change_, so merely opening the
    // dialog and pressing OK requests no copy or removal.
    txtwbicon_->setText(QString::fromStdString(existing_page_icon(documents.doc_file_path(documents.current_doc_slot()))));
    scrollbar_->load_blank_page(web_view::blank_page_limit);
}

// Sends each attribute found in the body tag to its widget. The two tables are indexed by
// attribute and start out all null, so a null entry means the attribute has no box of that kind;
// colours are matched through colour_rows instead. An attribute the tag lacks leaves its box as it
// was built.
void page_properties::load_body_attributes() {
    std::array<QLineEdit*, page_body_attributes.size()> plain_boxes{};
    plain_boxes[body_index::background] = txtbackground_;
    std::array<text_stepper*, page_body_attributes.size()> margin_boxes{};
    margin_boxes[body_index::leftmargin] = txtlmargin_;
    margin_boxes[body_index::marginheight] = txtmarginh_;
    margin_boxes[body_index::marginwidth] = txtmarginw_;
    margin_boxes[body_index::topmargin] = txttmargin_;
    // With "Same" ticked, a tag with leftmargin 5 followed by marginwidth 8 first puts 5 into both
    // boxes and then 8 into both, through copy_margin().
    for (const body_attribute_value& found : read_body_attributes(services_.documents.text_editor(), lists_, services_.tags)) {
        const QString value = QString::fromStdString(decode_attribute_value(found.value));
        if (plain_boxes[found.index]) plain_boxes[found.index]->setText(value);
        // Filled in the tag's order: with "Same" ticked the later of a pair wins both boxes.
        if (margin_boxes[found.index]) margin_boxes[found.index]->setText(value);
        // At most one row matches, as each row names a different attribute. The value goes through
        // the name lookup first, so that a named colour can be shown as a code.
        for (std::size_t colour = 0; colour < colour_rows.size(); ++colour)
            if (colour_rows[colour].attribute == found.index)
                show_colour(colour, get_color_code_from_name(services_.program_folder, found.value));
    }
}

// Box and swatch are set from the same text, which keeps the two in step when the page is read.
void page_properties::show_colour(std::size_t colour, const std::string& text) {
    colour_boxes_[colour]->setText(QString::fromStdString(text));
    paint_colour_swatch(*colour_buttons_[colour], html_code_to_color(text));
}

// The chooser reports success by its return value and leaves the colour in the hand-over values,
// both as text and as a ready colour. Both are taken from there, so nothing has to be converted,
// and they must be read before another chooser overwrites them.
void page_properties::choose_colour(std::size_t colour) {
    // A cancelled chooser leaves the box and the button as they were.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    colour_boxes_[colour]->setText(QString::fromStdString(services_.hand_over.chosen_color_text));
    paint_colour_swatch(*colour_buttons_[colour], services_.hand_over.chosen_color_value);
}

// Each copy fires the other box's textChanged, which calls this again the other way round. If the
// left margin becomes 12, the width is set to 12, and the call back finds equal texts and stops.
// Ticking "Same" does not align the boxes by itself; they meet at the next change to one of them.
void page_properties::copy_margin(const text_stepper& from, text_stepper& to) {
    // Setting the same text again would only bounce the copy back.
    if (chk_same_margins_->isChecked() && to.text() != from.text()) to.setText(from.text());
}

void page_properties::browse_background() {
    if (!services_.image_picker) return;
    // A reference to the shared value, so what the picker writes there is seen below. It is
    // cleared first, because a path left from an earlier use would look like an answer after a
    // cancelled picker.
    std::string& picked = hand_over().picked_image_path;
    picked.clear();
    {
        // The inner block destroys the picker before its answer is used.
        insimg picker(services_.image_picker(), this);
        picker.set_do_not_paste(true);
        for (const insimg::tab hidden : {insimg::link_tab, insimg::events_tab, insimg::style_tab})
            picker.set_tab_visible(hidden, false);
        picker.exec();
    }
    // An empty path means no image was picked, and the background typed before stays.
    if (!picked.empty()) txtbackground_->setText(QString::fromStdString(picked));
}

// Notes which icon is to be copied next to the page. The target path is derived from the page's
// own file name, so a page that was never saved must be saved first; declining that, or ending the
// save without a file, drops the choice and leaves the box unchanged.
void page_properties::choose_icon() {
    const std::string chosen = browse_icon_file(services_.editdialog);
    if (chosen.empty()) return;
    open_documents& documents = services_.documents;
    const clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    if (shown->new_doc) {
        // Only a clear Yes goes on to saving; any other answer abandons the icon.
        if (services_.asker.message_box(save_first_question, message_buttons::yes_no, message_icon::question) !=
            message_answer::yes)
            return;
        documents.hooks().save_document_as();
        // Cancelled or failed, the page still has no folder for its icon.
        shown = documents.shown_document();
        if (!shown || shown->new_doc) return;
    }
    // Nothing is copied yet. A later Browse or Remove overwrites this record, so only the last
    // choice takes effect on OK.
    icon_change_ = {page_icon_change::kind::copy, chosen, page_icon_path(shown->FILENAME)};
    // The box shows where the icon will be, not where it was picked from, and remove_icon() relies
    // on that path.
    txtwbicon_->setText(QString::fromStdString(icon_change_.target));
}

// The confirmation defaults to No and comes before the test for an empty box, so the "Error."
// message appears only after a Yes.
void page_properties::remove_icon() {
    if (services_.asker.message_box(remove_question, message_buttons::yes_no_default_no, message_icon::warning) != message_answer::yes)
        return;
    const std::string icon = text_of(*txtwbicon_);
    if (icon.empty()) {
        services_.asker.message_box("Error.", message_buttons::ok, message_icon::none);
        return;
    }
    // The path comes from the box, so it is either the icon found by load() or the target of a
    // copy not yet made. In the second case this record replaces that copy. Clearing the box makes
    // a second Remove end in the error message instead of another request.
    icon_change_ = {page_icon_change::kind::remove, "", icon};
    txtwbicon_->clear();
}

// Reads the widgets without changing anything. The body array is filled by attribute index, not in
// the order of the form, and the texts go over as typed; judging them is left to
// apply_page_properties().
page_properties_fields page_properties::fields() const {
    page_properties_fields typed;
    typed.title = text_of(*txttitle_);
    // The title as load() showed it goes along, so an unchanged title can be told from an edited
    // one.
    typed.title_shown = title_shown_;
    typed.body[body_index::background] = text_of(*txtbackground_);
    for (std::size_t colour = 0; colour < colour_rows.size(); ++colour)
        typed.body[colour_rows[colour].attribute] = text_of(*colour_boxes_[colour]);
    typed.body[body_index::leftmargin] = txtlmargin_->text().toStdString();
    typed.body[body_index::marginheight] = txtmarginh_->text().toStdString();
    typed.body[body_index::marginwidth] = txtmarginw_->text().toStdString();
    typed.body[body_index::topmargin] = txttmargin_->text().toStdString();
    typed.language = text_of(*cmblang_);
    typed.direction = text_of(*cmbtextdir_);
    typed.meta_title = text_of(*txtmetatitle_);
    typed.meta_description = text_of(*txtmetadescription_);
    typed.meta_keywords = text_of(*txtmetakeywords_);
    typed.custom_scrollbar = scrollbar_->custom_scrollbar();
    typed.scrollbar = scrollbar_->colours();
    return typed;
}

// Applies the form to the page first and then carries out the noted icon change, which happens
// even when no document is shown. A failed icon change is reported but neither undoes the page's
// edits nor keeps the dialog open.
void page_properties::ok() {
    if (services_.documents.shown_document()) {
        editor& text = services_.documents.text_editor();
        // An owned copy is needed, because the edits that follow change the editor's text and the
        // two states are compared afterwards.
        const std::string before(text.text());
        apply_page_properties(text, lists_, services_.tags, fields());
        // The edits went in plain, written inside tags: the changed stretch is coloured afresh.
        const text_change change = change_between(before, text.text());
        if (!change.inserted.empty())
            services_.documents.hooks().set_color_syntax_range(change.start, change.start + change.inserted.size());
    }
    // An empty string means success. A failed removal gets the same short message as
    // remove_icon(), while a failed copy names the target and the reason.
    const std::string failure = apply_page_icon_change(icon_change_);
    if (!failure.empty() && icon_change_.what == page_icon_change::kind::remove)
        services_.asker.message_box("Error.", message_buttons::ok, message_icon::none);
    else if (!failure.empty())
        services_.asker.show("The icon could not be copied to " + icon_change_.target + ": " + failure + ".");
    accept();
}

// The services are fetched anew for each window, so a dialog works with what the function returns
// at that opening.
void register_page_properties_dialog(dialog_interface& dialogs, std::function<page_properties_services()> services) {
    dialogs.register_dialog("page_properties", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new page_properties(services(), owner);
    });
}

}  // namespace dravik
