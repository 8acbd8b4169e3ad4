/*
 * Lets the user pick a starting page and hands its text back. Categories with their own file,
 * options, custom documents and user templates all end in one shared path, chosen_file_path_,
 * which OK reads into answer_ before closing the dialog. A category click fills the option list
 * and sets category_, which an option click needs to tell what its row means. For custom
 * documents, custom_file_names_ must also grow and shrink together with that list. Handlers run
 * from selection changes, so selecting a row in code has the same effect as a click.
 */
#include "templates/ui/new_doc.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/qt_text.h"
#include "platform/twips.h"
#include "shared/file_pickers.h"
#include "shared/page_files.h"
#include "templates/custom_documents.h"
#include "templates/new_document_catalogue.h"
#include "templates/page_templates.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The pages' controls are placed from the top of the tab control, above its pages.
QRect on_page(float left, float top, float width, float height, int tab_bar_height) {
    // A page begins below the tab bar, so the bar's height is taken off the top: a place 32 pixels
    // down, with a bar of 24, becomes 8 on the page.
    return rect_from_twips(left, top, width, height).translated(0, -tab_bar_height);
}

// A button at its designed place, widened when its caption needs more room.
QPushButton* fitted_button(const char* caption, const char* name, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    // Only the right edge moves. A button designed 105 pixels wide with a hint of 120 grows by 15;
    // a hint of 90 gives -15, which max turns into 0, so no button becomes narrower than designed.
    b->setGeometry(place.adjusted(0, 0, std::max(0, b->sizeHint().width() - place.width()), 0));
    return b;
}

QListWidget* list(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    l->setFont(font);
    // The longest frameset options are wider than the list: they wrap rather than hide below a
    // horizontal scroll bar.
    l->setWordWrap(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

// The selected row, -1 for none.
int selected_row(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.row(item) : -1;
}

// The row must exist, since item() gives null outside the list; callers rule out selected_row's -1
// first.
std::string row_text(const QListWidget& list, int row) { return list.item(row)->text().toStdString(); }

constexpr float tab_width = 10935, tab_height = 4455, list_top = 480, list_height = 3630;
// The custom-document strip under the Main page's lists, which the designed tab control has no
// room for: the tab control grows by its height.
constexpr float strip_height = 405;

}  // namespace

// The dialog's own file dialog takes its prompts from the member services_, because the parameter
// has been moved from by then. This depends on services_ being declared before customdlg_ in the
// class.
new_doc::new_doc(new_doc_services services, QWidget* owner)
    : dialog_without_cancel(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      customdlg_(services_.prompts) {
    setObjectName(QStringLiteral("new_doc"));
    setWindowTitle(QStringLiteral("New"));
    tabnew_ = new QTabWidget(this);
    tabnew_->setObjectName(QStringLiteral("tabnew"));
    tabnew_->setGeometry(rect_from_twips(0, 0, tab_width, tab_height + strip_height));
    auto* main_page = new QWidget;
    auto* templates_page = new QWidget;
    tabnew_->addTab(main_page, QStringLiteral("       Main         "));
    tabnew_->addTab(templates_page, QStringLiteral("     Templates     "));
    // Both tabs are added before their pages are built, because the builders measure the tab bar
    // to place their controls.
    build_main_page(*main_page);
    build_templates_page(*templates_page);

    // The strip pushes the buttons down as well: 4800 + 405 puts them at 5205 twips, clear of the
    // tab control, which ends at 4455 + 405 = 4860. The window's height follows from the same
    // value, so a change to strip_height moves everything together.
    const float buttons_top = 4800 + strip_height;
    QPushButton* ok = fitted_button("&OK", "cmdokbasic", rect_from_twips(4080, buttons_top, 1575, 375), this);
    ok->setDefault(true);
    QPushButton* cancel = fitted_button("&Cancel", "cmdcancelbasic", rect_from_twips(6000, buttons_top, 1575, 375), this);
    connect(ok, &QPushButton::clicked, this, [this] { cmdokbasic_Click(); });
    // Cancel leaves answer_ empty, which is how the caller learns that nothing was chosen.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(twips_to_pixels(tab_width + 45), twips_to_pixels(buttons_top + 375 + 150));

    // Loading: the look, the centre of the screen, the custom strip hidden again after the look
    // showed every button, the categories, the user's templates.
    customize_form(*this, services_.look);
    if (const QScreen* on = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
        move(on->availableGeometry().center() - rect().center());
    show_custom_controls(false);
    // Categories not marked as listed get no row, but choose_category can still open them by
    // caption.
    for (const catalogue_category& category : new_document_categories())
        if (category.listed) lstnewbasic_->addItem(qt_text(category.caption));
    for (const std::string& name : list_page_templates(services_.program_folder))
        lstsites_->addItem(QString::fromStdString(name));
    tabnew_->setCurrentIndex(0);
    lstnewbasic_->setFocus();
}

void new_doc::build_main_page(QWidget& page) {
    // The size hint stands in for the bar's real height, as the dialog has not been shown or laid
    // out yet.
    const int bar = tabnew_->tabBar()->sizeHint().height();
    lstnewbasic_ = list("lstnewbasic", &page);
    lstnewbasic_->setGeometry(on_page(120, list_top, 3135, list_height, bar));
    lstnewbasic_->setAccessibleName(QStringLiteral("Kinds of page"));
    lstboptions_ = list("lstboptions", &page);
    lstboptions_->setAccessibleName(QStringLiteral("Pages of this kind"));
    lstboptions_->setGeometry(on_page(3360, list_top, 3135, list_height, bar));
    picpreviewmain_ = plain_text(new QLabel(&page));
    picpreviewmain_->setObjectName(QStringLiteral("picpreviewmain"));
    picpreviewmain_->setFrameShape(QFrame::StyledPanel);
    picpreviewmain_->setAlignment(Qt::AlignCenter);
    picpreviewmain_->setGeometry(on_page(7200, list_top, 3135, list_height, bar));

    // 480 + 3630 + 90 starts the strip at 4200 twips. Its 285-high text box then ends at 4485,
    // past the designed 4455, which is why the tab control had to grow.
    const float strip_top = list_top + list_height + 90;
    label3_ = plain_text(new QLabel(QStringLiteral("Name:"), &page));
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(on_page(120, strip_top, 600, 285, bar));
    txtcustom_ = new QLineEdit(&page);
    txtcustom_->setObjectName(QStringLiteral("txtcustom"));
    txtcustom_->setGeometry(on_page(720, strip_top, 2535, 285, bar));
    cmdaddcustom_ = fitted_button("Add Custom", "cmdaddcustom", on_page(3360, strip_top - 45, 1575, 375, bar), &page);

    // A list that takes the focus makes its first row current without selecting it: only a
    // selection is a click.
    connect(lstnewbasic_, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when a selection is cleared; the row is then -1 and the category
        // stays as it was.
        const int row = selected_row(*lstnewbasic_);
        if (row >= 0) category_click(row_text(*lstnewbasic_, row));
    });
    // A double-click has clicked the category first.
    connect(lstnewbasic_, &QListWidget::itemDoubleClicked, this, [this] { cmdokbasic_Click(); });
    connect(lstboptions_, &QListWidget::itemSelectionChanged, this, [this] { option_click(); });
    connect(lstboptions_, &QListWidget::itemDoubleClicked, this, [this] { cmdokbasic_Click(); });
    connect(cmdaddcustom_, &QPushButton::clicked, this, [this] { cmdaddcustom_Click(); });
}

void new_doc::build_templates_page(QWidget& page) {
    const int bar = tabnew_->tabBar()->sizeHint().height();
    lstsites_ = list("lstsites", &page);
    lstsites_->setAccessibleName(QStringLiteral("Templates"));
    lstsites_->setGeometry(on_page(240, 480, 2895, 3150, bar));
    QPushButton* add = fitted_button("Add Template", "cmd_add_template", on_page(240, 3840, 1575, 375, bar), &page);
    QPushButton* remove =
        fitted_button("Remove Template", "cmd_remove_template", on_page(2040, 3840, 1455, 375, bar), &page);
    auto* label = plain_text(new QLabel(QStringLiteral("Preview:"), &page));
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(on_page(6960, 360, 1455, 240, bar));
    // No thumbnail is ever made of a page, so the template preview stays empty.
    auto* preview = plain_text(new QLabel(&page));
    preview->setObjectName(QStringLiteral("picpreview"));
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setGeometry(on_page(6960, 600, 3615, 3735, bar));
    connect(lstsites_, &QListWidget::itemSelectionChanged, this, [this] { lstsites_Click(); });
    connect(lstsites_, &QListWidget::itemDoubleClicked, this, [this] { cmdokbasic_Click(); });
    connect(add, &QPushButton::clicked, this, [this] { cmd_add_template_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { cmd_remove_template_Click(); });
}

// Selecting the row fires the selection signal, and that runs category_click, so it is not called
// here as well. If the row is already selected, no signal comes and the option list is left alone.
void new_doc::choose_category(const std::string& caption) {
    const QList<QListWidgetItem*> rows = lstnewbasic_->findItems(QString::fromStdString(caption), Qt::MatchExactly);
    if (rows.isEmpty())
        category_click(caption);
    else
        lstnewbasic_->setCurrentItem(rows.front());
}

// A page chosen here gets no thumbnail: the preview box keeps the sketch a frameset option put in.
void new_doc::category_click(const std::string& caption) {
    // An unknown caption changes nothing: the former category, its options and the chosen file all
    // stay.
    const catalogue_category* category = find_catalogue_category(caption);
    if (!category) return;
    if (caption == custom_category) {
        const custom_documents_read read = load_custom_documents(services_.program_folder);
        category_ = caption;
        lstboptions_->clear();
        // Restarts with the filler slot alone, in step with the list just cleared. Two documents
        // then give three slots, and the second document, at row 1, has its file in slot 2.
        custom_file_names_.assign(1, "");
        show_custom_controls(false);
        // After a failed read the category is still the current one, but its list is empty and the
        // strip stays hidden, so no custom document can be added until a later read succeeds.
        if (!read.ok) {
            services_.prompts.show(read.error);
            return;
        }
        for (const custom_document& document : read.documents) {
            lstboptions_->addItem(QString::fromStdString(document.name));
            custom_file_names_.push_back(document.file_name);
        }
        show_custom_controls(true);
        return;
    }
    category_ = caption;
    lstboptions_->clear();
    show_custom_controls(false);
    // A category with a file of its own is a complete choice: the path is set at once and the
    // option list stays empty.
    if (!category->file.empty()) {
        chosen_file_path_ = services_.program_folder + std::string(category->file);
        return;
    }
    for (const catalogue_option& option : category->options) lstboptions_->addItem(qt_text(option.caption));
    // A category with options hands the keyboard on to them, so that Down and Enter choose one;
    // once the category list has finished its own change of row, which this runs inside.
    if (lstboptions_->count() > 0)
        QMetaObject::invokeMethod(lstboptions_, [list = QPointer<QListWidget>(lstboptions_)] {
            // This runs later from the event loop, when another category may have emptied the list
            // or the other tab may be in front, so the conditions are tested again.
            if (list && list->isVisible() && list->count() > 0) list->setFocus(Qt::OtherFocusReason);
        }, Qt::QueuedConnection);
}

void new_doc::option_click() {
    const int row = selected_row(*lstboptions_);
    // Refilling the list for another category can clear its selection and lead here with no row.
    if (row < 0) return;
    const std::string caption = row_text(*lstboptions_, row);
    if (category_ == custom_category) {
        // Row 0 needs slot 1, so at least two slots must exist; a row without a slot leaves the
        // chosen file unchanged.
        if (static_cast<std::size_t>(row) + 1 < custom_file_names_.size())
            chosen_file_path_ = custom_documents_folder(services_.program_folder) + custom_file_names_[row + 1];
        return;
    }
    const catalogue_category* category = find_catalogue_category(category_);
    const catalogue_option* option = category ? find_catalogue_option(*category, caption) : nullptr;
    if (!option) return;
    // Sketch number 0 means the option has no picture, and the preview box is then left as it is.
    if (option->sketch) show_sketch(option->sketch);
    // The parts are simply joined, which relies on program_folder ending with a slash.
    chosen_file_path_ = services_.program_folder + std::string(option->file);
}

void new_doc::show_sketch(int sketch) {
    const QPixmap picture(QString::fromStdString(services_.program_folder + std::string(frameset_sketch_file(sketch))));
    picpreviewmain_->setPixmap(picture);
    // A picture that cannot be loaded gives a null pixmap, which empties the box, so the number
    // recorded is 0 rather than the sketch asked for.
    shown_sketch_ = picture.isNull() ? 0 : sketch;
}

void new_doc::show_custom_controls(bool shown) {
    label3_->setVisible(shown);
    txtcustom_->setVisible(shown);
    cmdaddcustom_->setVisible(shown);
}

void new_doc::choose_highlighted() {
    // The focus highlights a row without selecting it; OK takes that row as the user's choice.
    const bool main_page = tabnew_->currentIndex() == 0;
    // Options are tried before categories, as the finer choice; on the Templates page the second
    // entry is null and skipped. Selecting a row runs its click handler at once, which may set
    // chosen_file_path_, and the test at the top then stops the next pass. A highlighted category
    // that only has options fills the option list but sets no file, so OK still asks the user to
    // select one.
    for (QListWidget* list : {main_page ? lstboptions_ : lstsites_, main_page ? lstnewbasic_ : nullptr}) {
        if (!chosen_file_path_.empty()) return;
        QListWidgetItem* highlighted = list ? list->currentItem() : nullptr;
        if (highlighted && !highlighted->isSelected()) highlighted->setSelected(true);
    }
}

void new_doc::cmdokbasic_Click() {
    choose_highlighted();
    if (chosen_file_path_.empty()) {
        services_.prompts.message_box("Please select a File", message_buttons::ok, message_icon::none);
        return;
    }
    // The file is read while the dialog is still open, so that after a failure the user can pick
    // another page.
    page_read_result read = read_page_file(chosen_file_path_);
    if (!read.ok) {
        services_.prompts.show("Error while opening file : " + chosen_file_path_ + " " + read.error);
        return;
    }
    // The answer is stored before accept, because the caller reads it as soon as exec returns.
    answer_.emplace(std::move(read.text), std::move(read.encoding));
    accept();
}

void new_doc::lstsites_Click() {
    const int row = selected_row(*lstsites_);
    if (row >= 0) chosen_file_path_ = page_template_path(services_.program_folder, row_text(*lstsites_, row));
}

void new_doc::cmd_add_template_Click() {
    const std::optional<std::string> name =
        services_.prompts.input_box("Please insert the name of the Template", "Name of Template", "");
    // No answer ends the command quietly, while an answer, even an empty one, goes on to the name
    // check.
    if (!name) return;
    if (!is_valid_template_name(*name)) {
        services_.prompts.show("Please insert a valid name for the Template");
        return;
    }
    const std::string source = browse_html_file(services_.editdialog);
    if (source.empty()) return;
    const QString listed = QString::fromStdString(*name);
    const bool known = !lstsites_->findItems(listed, Qt::MatchExactly).isEmpty();
    std::error_code ignored;
    // The list was filled when the dialog opened, so the disk is asked too, in case a template of
    // that name has appeared since. The error_code form of exists does not throw on a file system
    // error but gives false.
    if ((known || std::filesystem::exists(page_template_path(services_.program_folder, *name), ignored)) &&
        services_.prompts.message_box("The template " + *name + " exists already. Do you want to replace it?",
                                      message_buttons::yes_no_default_no, message_icon::question) != message_answer::yes)
        return;
    const std::string failure = write_page_template(services_.program_folder, *name, source);
    if (!failure.empty()) {
        services_.prompts.show(failure);
        return;
    }
    // A replaced template keeps its present row; adding another would list it twice.
    if (!known) lstsites_->addItem(listed);
}

void new_doc::cmd_remove_template_Click() {
    const int row = selected_row(*lstsites_);
    if (row < 0) return;
    const std::string name = row_text(*lstsites_, row);
    if (services_.prompts.message_box("Delete the template \"" + name + "\"?", message_buttons::yes_no_default_no,
                                      message_icon::question) != message_answer::yes)
        return;
    // The file goes first and the row only after success, so a template that could not be removed
    // stays listed.
    const std::string failure = remove_page_template(services_.program_folder, name);
    if (!failure.empty()) {
        services_.prompts.show(failure);
        return;
    }
    delete lstsites_->takeItem(row);
}

void new_doc::cmdaddcustom_Click() {
    const std::string name = txtcustom_->text().toStdString();
    if (name.empty()) {
        services_.prompts.show("Please insert a name for the custom file");
        txtcustom_->setFocus();
        return;
    }
    // Empties the name left from an earlier use, so the dialog does not start from the previous
    // file.
    customdlg_.file_name.clear();
    if (!customdlg_.show_open()) return;
    const std::string file_name = add_custom_document(services_.prompts, services_.program_folder, name,
                                                      customdlg_.file_name);
    if (file_name.empty()) return;
    // Slot and row are added together to keep them one apart: with three documents listed, the new
    // file name goes into slot 4 and the new caption into row 3.
    custom_file_names_.push_back(file_name);
    lstboptions_->addItem(QString::fromStdString(name));
}

void connect_new_document_chooser(document_hooks& hooks, QWidget* owner, std::function<new_doc_services()> services) {
    // The services are fetched at each call, so every dialog works with current values. The result
    // of exec need not be tested, since only OK fills the answer, and the answer is copied out
    // before the dialog is destroyed. The owner is held as a plain pointer and must live as long
    // as the hook can be called.
    hooks.new_document_chooser = [owner, services = std::move(services)]() -> std::optional<new_document_start> {
        new_doc dialog(services(), owner);
        dialog.exec();
        return dialog.answer();
    };
}

}  // namespace dravik
