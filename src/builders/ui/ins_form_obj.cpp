/*
 * Builds a window with a tree of control kinds beside a tab set whose first tab holds one box of
 * fields per family of kinds, stacked in one place. The lower-cased caption of the selected node
 * is the key that runs through it: it picks the visible box, decides which widgets are read and
 * goes on to the markup function. The table of boxes has to be filled before the first node is
 * chosen. On OK the pending event script is stored, then the markup is worked out and inserted,
 * and the window closes last.
 */
#include "builders/ui/ins_form_obj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "builders/builder_events.h"
#include "builders/ui/common_attribute_pages.h"
#include "shared/ascii_case.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The tree's pictures, one per kind in the tree's order.
constexpr std::array<const char*, form_element_kind_names.size()> kind_icons{
    "textfield.svg", "password.svg", "checkbox.svg", "radio.svg",  "submit_button.svg", "reset_button.svg",
    "file.svg",      "hidden.svg",   "image.svg",    "combutton.svg", "textarea.svg"};

// The stretch of 1 gives the field the spare width, while the button keeps its own. The returned
// row has no parent until a layout takes it over, here through addRow().
QHBoxLayout* with_button(QWidget* field, QWidget* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

// Overload for steppers, so that fields() reads them like line edits and combos. The number stays
// text and is neither converted nor checked here.
std::string text_of(const text_stepper& stepper) { return stepper.text().toStdString(); }

}  // namespace

// The base class reads `services` before it is moved into `services_`, since bases are initialised
// first. `cdfile_` takes its asker from `services_`, so it has to stay declared after that member.
ins_form_obj::ins_form_obj(form_builder_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)),
      cdfile_(services_.asker) {
    setObjectName(QStringLiteral("ins_form_obj"));
    setWindowTitle(QStringLiteral("Insert Form Element"));

    tvobj_ = new QTreeWidget(this);
    tvobj_->setObjectName(QStringLiteral("tvobj"));
    tvobj_->setAccessibleName(QStringLiteral("Form elements"));
    tvobj_->setHeaderHidden(true);
    tvobj_->setRootIsDecorated(false);
    tvobj_->setFixedWidth(180);
    // Position k ties a caption to its picture. A kind added to the names needs an icon at the
    // same position: a shorter icon list still compiles and leaves a null pointer to be joined to
    // the path here.
    for (std::size_t k = 0; k < form_element_kind_names.size(); ++k) {
        const std::string_view name = form_element_kind_names[k];
        // Giving the tree as parent appends the node, so nodes stand in the order of the names;
        // select_node() counts on that order. The length is passed because a string_view need not
        // end in a zero.
        auto* node = new QTreeWidgetItem(tvobj_, {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))});
        node->setIcon(0, QIcon(QString::fromStdString(services_.program_folder + "icons/" + kind_icons[k])));
    }

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    auto* general = new QWidget;
    build_text_frame(*general);
    build_check_frame(*general);
    build_button_frame(*general);
    build_image_frame(*general);
    build_hidden_frame(*general);
    build_file_frame(*general);
    build_textarea_frame(*general);
    // The pages of the kinds share one place on "General"; the biggest sets its size, so that the
    // window keeps its size whichever kind is chosen.
    QSize largest(470, 280);
    // Width and height grow separately: a page hint of 400 by 330 turns 470 by 280 into 470 by
    // 330. A hidden box adds nothing to its layout's size, so the page needs this fixed minimum.
    for (QGroupBox* page : frames_) largest = largest.expandedTo(page->sizeHint());
    general->setMinimumSize(largest);
    // Has to be the first tab added: show_form_element_frame() and the page_changed handler both
    // take index 0 for this page.
    sstab1_->addTab(general, QStringLiteral("General"));
    std::vector<std::string> directions(form_element_directions.begin(), form_element_directions.end());
    common_pages_ = new common_attribute_pages(*sstab1_, {.access_key_and_tab_index = true,
                                                          .events = control_events,
                                                          .leaving_events_stores = true,
                                                          .languages = form_element_languages(),
                                                          .directions = std::move(directions)});

    auto* buttons = ok_cancel_row([this] { ok(); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(tvobj_, 0, 0);
    grid->addWidget(sstab1_, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);

    for (QGroupBox* page : frames_) page->hide();
    // Made here rather than at the first showing, so that the command's node choice follows it.
    select_node(1);
    // The selection signal is connected only further down, so the first box is shown by a direct
    // call.
    tvobj_click();

    // The selection signal also covers the keyboard and later calls of select_node(). If "hidden"
    // is chosen while another tab is in front, the boxes are all hidden; the handler for page 0
    // then shows the right one on the return to "General".
    connect(tvobj_, &QTreeWidget::itemSelectionChanged, this, &ins_form_obj::tvobj_click);
    connect(common_pages_, &common_attribute_pages::page_changed, this, [this](int page) {
        if (page == 0) show_form_element_frame(kind());
    });
}

void ins_form_obj::load() {
    // Everything was in place before the command chose its node; the tree takes the keys.
    tvobj_->setFocus();
}

// Puts the box in cell (0, 0) of the page's grid, which the first call creates; the cast holds as
// long as nothing else gives the page a layout. Each value of `frame` below `frame_count` needs
// one such call, because the loops over `frames_` use the pointers without a null check.
QGroupBox* ins_form_obj::make_frame(QWidget& page, const char* name, frame which) {
    auto* box = new QGroupBox(&page);
    box->setObjectName(QString::fromUtf8(name));
    if (!page.layout()) new QGridLayout(&page);
    static_cast<QGridLayout*>(page.layout())->addWidget(box, 0, 0);
    frames_[which] = box;
    return box;
}

// The stepper and its inner field get separate object names, for example "txttextsize" and
// "txttextsize_text", so that each can be looked up by itself.
text_stepper* ins_form_obj::number_field(QWidget* parent, const char* name) {
    auto* stepper = new text_stepper(0, 32767, 1, parent);
    stepper->setObjectName(QString::fromUtf8(name));
    stepper->field().setObjectName(QString::fromUtf8(name) + QStringLiteral("_text"));
    stepper->setMaximumWidth(90);
    return stepper;
}

// Serves both "text" and "password". Switching between kinds merely hides or shows boxes, so what
// was typed here is still there after a change to another kind and back.
void ins_form_obj::build_text_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frmtextgen", text_frame);
    txttextname_ = line_edit(box, "txttextname", 260);
    txttextvalue_ = line_edit(box, "txttextvalue");
    txttextsize_ = number_field(box, "txttextsize");
    txttextmaxlength_ = number_field(box, "txttextmaxlength");
    chktextreadonly_ = check_box(box, "chktextreadonly", "Read Only");
    chktextdisabled_ = check_box(box, "chktextdisabled", "Disabled");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txttextname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value (optional):"))), txttextvalue_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Size (Number of Characters):"))), txttextsize_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Maximum Length:"))), txttextmaxlength_);
    form->addRow(chktextreadonly_);
    form->addRow(chktextdisabled_);
}

void ins_form_obj::build_check_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frmcheckgen", check_frame);
    txtchkname_ = line_edit(box, "txtchkname", 260);
    txtchkvalue_ = line_edit(box, "txtchkvalue");
    chkchkchk_ = check_box(box, "chkchkchk", "Checked");
    chkchkdisabled_ = check_box(box, "chkchkdisabled", "Disabled");
    txtchksize_ = number_field(box, "txtchksize");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txtchkname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value (obligatory):"))), txtchkvalue_);
    form->addRow(chkchkchk_);
    form->addRow(chkchkdisabled_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Size (Pixels):"))), txtchksize_);
}

// Shared by "submit", "reset" and "button", which therefore also share what is typed in it.
void ins_form_obj::build_button_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frmcomgen", button_frame);
    txtcomname_ = line_edit(box, "txtcomname", 260);
    txtcomvalue_ = line_edit(box, "txtcomvalue");
    chkcomdisabled_ = check_box(box, "chkcomdisabled", "Disabled");
    txtcomsize_ = number_field(box, "txtcomsize");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txtcomname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value (optional):"))), txtcomvalue_);
    form->addRow(chkcomdisabled_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Size (Pixels):"))), txtcomsize_);
}

void ins_form_obj::build_image_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frmimagegen", image_frame);
    txtimgname_ = line_edit(box, "txtimgname", 260);
    txtimgvalue_ = line_edit(box, "txtimgvalue");
    txtimgsrc_ = line_edit(box, "txtimgsrc");
    auto* cmdbrowse = push_button(box, "cmdbrowse", QStringLiteral("Browse"));
    txtimgalt_ = line_edit(box, "txtimgalt");
    cmbimagegen_ = editable_combo(box, "cmbimagegen");
    // The empty first entry is the preset, so an untouched box gives an empty alignment. The combo
    // is editable, and fields() takes its text, whether picked or typed.
    for (const char* align : {"", "bottom", "middle", "top", "left", "right"}) cmbimagegen_->addItem(QString::fromUtf8(align));
    cmbimagegen_->setCurrentIndex(0);
    txtimgusemap_ = line_edit(box, "txtimgusemap");
    chkimagedisabled_ = check_box(box, "chkimagedisabled", "Disabled");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txtimgname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value (optional):"))), txtimgvalue_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Source:"))), with_button(txtimgsrc_, cmdbrowse));
    form->addRow(plain_text(new QLabel(QStringLiteral("Alternative Text:"))), txtimgalt_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Alignment:"))), cmbimagegen_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Usemap:"))), txtimgusemap_);
    form->addRow(chkimagedisabled_);
    connect(cmdbrowse, &QPushButton::clicked, this, &ins_form_obj::browse_image);
}

// Has no "Disabled" box, unlike the other pages, so fields() leaves that member at its default for
// this kind.
void ins_form_obj::build_hidden_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frmhidden", hidden_frame);
    txthiddenname_ = line_edit(box, "txthiddenname", 260);
    txthiddenvalue_ = line_edit(box, "txthiddenvalue");
    txthiddensize_ = number_field(box, "txthiddensize");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txthiddenname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value (optional):"))), txthiddenvalue_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Size (Pixels):"))), txthiddensize_);
}

void ins_form_obj::build_file_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frfile", file_frame);
    txtfilename_ = line_edit(box, "txtfilename", 260);
    txtfilevalue_ = line_edit(box, "txtfilevalue");
    auto* cmdfilebrowse = push_button(box, "cmdfilebrowse", QStringLiteral("Browse"));
    txtfilesize_ = number_field(box, "txtfilesize");
    chkfiledisabled_ = check_box(box, "chkfiledisabled", "Disabled");
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txtfilename_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Value (Initial Filename):"))), with_button(txtfilevalue_, cmdfilebrowse));
    form->addRow(plain_text(new QLabel(QStringLiteral("Size (Pixels):"))), txtfilesize_);
    form->addRow(chkfiledisabled_);
    connect(cmdfilebrowse, &QPushButton::clicked, this, &ins_form_obj::browse_file);
}

void ins_form_obj::build_textarea_frame(QWidget& page) {
    QGroupBox* box = make_frame(page, "frtextareagen", textarea_frame);
    txttextareaname_ = line_edit(box, "txttextareaname", 260);
    txttextarearows_ = number_field(box, "txttextarearows");
    txttextareacols_ = number_field(box, "txttextareacols");
    chktextareareadonly_ = check_box(box, "chktextareareadonly", "Read Only");
    chktextareadisabled_ = check_box(box, "chktextareadisabled", "Disabled");
    txttextareacontent_ = new QPlainTextEdit(box);
    txttextareacontent_->setObjectName(QStringLiteral("txttextareacontent"));
    txttextareacontent_->setFixedHeight(110);
    auto* form = new QFormLayout(box);
    form->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txttextareaname_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Rows:"))), txttextarearows_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Columns:"))), txttextareacols_);
    form->addRow(chktextareareadonly_);
    form->addRow(chktextareadisabled_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Content (Initial Value):"))), txttextareacontent_);
}

// Nodes count from 1 and tree items from 0: 1 becomes item 0 and 11 item 10. For 12,
// topLevelItem(11) returns null, and 0 or less never reaches the tree; both end in an empty
// selection.
void ins_form_obj::select_node(int node) {
    QTreeWidgetItem* item = node >= 1 ? tvobj_->topLevelItem(node - 1) : nullptr;
    if (item)
        tvobj_->setCurrentItem(item);
    else
        tvobj_->clearSelection();
}

// Reads the selection and not the current item, because clearSelection() can leave a current item
// behind. The key is the caption in lower case, so rewording a caption also means changing the
// comparisons in show_form_element_frame() and fields().
std::string ins_form_obj::kind() const {
    const QList<QTreeWidgetItem*> selected = tvobj_->selectedItems();
    if (selected.isEmpty()) return {};
    return to_ascii_lower(selected.front()->text(0).toStdString());
}

void ins_form_obj::tvobj_click() { show_form_element_frame(kind()); }

// Hiding comes before the tab test, so a kind changed while another tab is in front can't leave
// the former box visible.
void ins_form_obj::show_form_element_frame(const std::string& kind) {
    for (QGroupBox* page : frames_) page->hide();
    if (sstab1_->currentIndex() != 0) return;
    // `text_frame` has the value 0, so an optional is needed to tell "no page" from the first box.
    // The grouping of kinds below must match the one in fields(), or a box would be shown whose
    // widgets aren't the ones read.
    std::optional<frame> chosen;
    if (kind == "text" || kind == "password") chosen = text_frame;
    else if (kind == "radio" || kind == "checkbox") chosen = check_frame;
    else if (kind == "submit" || kind == "button" || kind == "reset") chosen = button_frame;
    else if (kind == "image") chosen = image_frame;
    else if (kind == "hidden") chosen = hidden_frame;
    else if (kind == "textarea") chosen = textarea_frame;
    else if (kind == "file selection entry") chosen = file_frame;
    if (chosen) frames_[*chosen]->show();
}

// Reads the widgets of the selected kind alone; whatever stands in the other boxes is left out.
// Members a branch doesn't name keep their defaults, and with no node selected the whole record
// does.
form_element_fields ins_form_obj::fields() const {
    form_element_fields f;
    const std::string k = kind();
    if (k == "text" || k == "password") {
        // Designated initialisers must follow the order in which the struct declares its members,
        // here and in the branches below; a member moved in form_element_fields stops this from
        // compiling.
        f = {.name = text_of(*txttextname_), .value = text_of(*txttextvalue_), .size = text_of(*txttextsize_),
             .max_length = text_of(*txttextmaxlength_), .read_only = chktextreadonly_->isChecked(),
             .disabled = chktextdisabled_->isChecked()};
    } else if (k == "checkbox" || k == "radio") {
        f = {.name = text_of(*txtchkname_), .value = text_of(*txtchkvalue_), .size = text_of(*txtchksize_),
             .disabled = chkchkdisabled_->isChecked(), .checked = chkchkchk_->isChecked()};
    } else if (k == "submit" || k == "reset" || k == "button") {
        f = {.name = text_of(*txtcomname_), .value = text_of(*txtcomvalue_), .size = text_of(*txtcomsize_),
             .disabled = chkcomdisabled_->isChecked()};
    } else if (k == "image") {
        f = {.name = text_of(*txtimgname_), .value = text_of(*txtimgvalue_), .source = text_of(*txtimgsrc_),
             .alt = text_of(*txtimgalt_), .align = text_of(*cmbimagegen_), .usemap = text_of(*txtimgusemap_),
             .disabled = chkimagedisabled_->isChecked()};
    } else if (k == "hidden") {
        f = {.name = text_of(*txthiddenname_), .value = text_of(*txthiddenvalue_), .size = text_of(*txthiddensize_)};
    } else if (k == "file selection entry") {
        f = {.name = text_of(*txtfilename_), .value = text_of(*txtfilevalue_), .size = text_of(*txtfilesize_),
             .disabled = chkfiledisabled_->isChecked()};
    } else if (k == "textarea") {
        // toPlainText() separates lines with a bare "\n", so the content goes on with those line
        // ends.
        f = {.name = text_of(*txttextareaname_), .rows = text_of(*txttextarearows_),
             .cols = text_of(*txttextareacols_), .content = txttextareacontent_->toPlainText().toStdString(),
             .read_only = chktextareareadonly_->isChecked(), .disabled = chktextareadisabled_->isChecked()};
    }
    return f;
}

// The `dravik::` prefix is needed: inside the class the plain name finds this member, which hides
// the free function.
std::string ins_form_obj::calculate_form_html() const {
    return dravik::calculate_form_html(kind(), fields(), common_pages_->values(), common_pages_->actions());
}

// Without a picker the button does nothing. A picker that returns no value leaves the source field
// as it was.
void ins_form_obj::browse_image() {
    if (!services_.pick_image) return;
    const std::optional<std::string> address = services_.pick_image(this);
    if (address) txtimgsrc_->setText(QString::fromStdString(*address));
}

void ins_form_obj::browse_file() {
    // The dialog object is a member that lasts from one click to the next, so its filter is set
    // again before each showing.
    cdfile_.filter = "All Files (*.*)|*.*";
    cdfile_.filter_index = 1;
    // A cancelled choice keeps what the field holds.
    if (cdfile_.show_open()) txtfilevalue_->setText(QString::fromStdString(cdfile_.file_name));
}

void ins_form_obj::ok() {
    // A script typed just before OK belongs to its event, as the box's loss of focus would have it.
    common_pages_->choose_event();
    // The markup is taken from the fields while the window is still open. No result comes back to
    // be tested here, so the window closes whatever the insertion did.
    insert_form_markup(services_, calculate_form_html());
    accept();
}

}  // namespace dravik
