/*
 * Runs the dialog that builds a CSS rule and puts it into the shown document. The constructor
 * creates the type page, the category pages and the preview, then fills the lists and shows the
 * type page with the category list disabled until next() runs. Choosing an entry goes through
 * category_switch, which hides all frames and shows one. ok() makes the selector from the type
 * page, lets each page add its part, inserts the result and records an undo step. It depends on
 * pages_ and css_category_slots() having the same order.
 */
#include "styles/ui/frmcss.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

#include "commands/recordable_edit.h"
#include "editor/open_documents.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "shared/hand_over_values.h"
#include "shared/tag_dictionary.h"
#include "shared/ui/dialog_preview.h"
#include "styles/css_rule.h"
#include "styles/ui/css_category_page.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Serves both as the text of the list's first entry and as the text category_switch compares with,
// so the two cannot drift apart.
constexpr const char* type_caption = "CSS Style Type";
// Every page frame stands at one place, right of the category list.
const QRect page_place{twips_to_pixels(2640), twips_to_pixels(120), 470, 290};

}  // namespace

frmcss::frmcss(css_dialog_services services, QWidget* parent) : QDialog(parent), services_(std::move(services)) {
    setObjectName("frmcss");
    setWindowTitle(QStringLiteral("Insert CSS"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(756, 530);

    csslv_ = new QTreeWidget(this);
    csslv_->setObjectName("csslv");
    csslv_->setAccessibleName(QStringLiteral("CSS types"));
    csslv_->setHeaderLabels({QStringLiteral("CSS Type")});
    csslv_->setRootIsDecorated(false);
    csslv_->header()->setSectionsClickable(false);
    csslv_->setGeometry(8, 8, 160, 514);

    frtype_ = new QGroupBox(QStringLiteral("Please define the type of the CSS style"), this);
    frtype_->setObjectName("frtype");
    build_type_page(*frtype_);
    // This local ends with the constructor, so a page that needs the services later keeps a copy,
    // as the List and Text pages do.
    const css_page_services page_services{services_.hand_over, services_.choose_colour, services_.pick_image,
                                            services_.program_folder};
    // Pages are appended in slot order, so pages_[i] belongs to css_category_slots()[i]. Both
    // category_switch and ok() index the two side by side.
    for (const css_category_slot& slot : css_category_slots())
        pages_.push_back(make_css_category_page(slot, page_services, this));

    auto* preview_label = plain_text(new QLabel(QStringLiteral("Preview:"), this));
    preview_label->setGeometry(page_place.x(), page_place.bottom() + 8, 200, 18);
    wb_preview_ = new dialog_preview(this);
    wb_preview_->setObjectName("wb_preview");
    wb_preview_->setGeometry(page_place.x(), page_place.bottom() + 28, page_place.width(), 196);
    wb_preview_->set_page_folder(services_.program_folder);
    for (css_category_page* page : pages_)
        connect(page, &css_category_page::preview_requested, this, [this, page] { page->preview(*wb_preview_); });

    cmd_next_ = new QPushButton(QStringLiteral("&Next"), this);
    cmd_next_->setObjectName("cmd_next");
    auto* cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName("cmdok");
    cmdok->setDefault(true);
    auto* cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName("cmdcancel");
    // QRect::right() is the last column inside the rectangle, left + 470 - 1, so the buttons start
    // 481 pixels right of the page's left edge.
    const int buttons_left = page_place.right() + 12;
    cmd_next_->setGeometry(buttons_left, 14, 88, 28);
    cmdok->setGeometry(buttons_left, 48, 88, 28);
    cmdcancel->setGeometry(buttons_left, 82, 88, 28);

    connect(cmd_next_, &QPushButton::clicked, this, [this] { next(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { reject(); });
    // A click on the entry that is already current changes nothing in the selection, so
    // itemClicked is needed to show its page again. Keyboard moves arrive through
    // currentItemChanged. Clicking another entry raises both, and the second run merely shows the
    // same page again.
    connect(csslv_, &QTreeWidget::itemClicked, this, [this] { category_switch(); });
    connect(csslv_, &QTreeWidget::currentItemChanged, this, [this] { category_switch(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the dialog in the area left free by task bars. With an area of 1920 by 1040 at
        // 0,0 the 756 by 530 dialog goes to 582,255.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // The load step.
    customize_form(*this, services_.look);
    for (css_category_page* page : pages_) page->fill_lists();
    csslv_->clear();
    // The type entry must be row 0 and the categories must follow it, because choose_entry(0) and
    // choose_entry(1) address them by row.
    auto* type_entry = new QTreeWidgetItem(csslv_, {QString::fromUtf8(type_caption)});
    type_entry->setData(0, Qt::UserRole, QStringLiteral("type"));
    for (const css_category_slot& slot : css_category_slots()) {
        auto* entry = new QTreeWidgetItem(csslv_, {QString::fromUtf8(slot.caption)});
        entry->setData(0, Qt::UserRole, QString::fromUtf8(slot.key));
    }
    hide_css_frames();
    choose_entry(0);
    // The preview starts blank; the load step does not wait for it, since a wait would run the
    // application's other handlers before the window shows.
    wb_preview_->navigate("about:blank");
    customize_form(*this, services_.look);
    const auto& names = services_.tags.tag_names;
    // The tag table counts as finished at its first empty name or at "!--", and later slots are
    // not offered.
    for (std::size_t slot = 0; slot < names.size() && !names[slot].empty() && names[slot] != "!--"; ++slot)
        cmb_type_tag_->addItem(QString::fromStdString(names[slot]));
    // Adding to an empty combo selects its first item. Index -1 takes that back, so the text read
    // by ok() is empty until the user picks a tag.
    cmb_type_tag_->setCurrentIndex(-1);
    csslv_->setEnabled(false);
}

// Lays out three lines, each a check box with its field, and links them so that at most one box is
// ticked. Using a field ticks its own box, and that in turn clears the other two through tick().
void frmcss::build_type_page(QWidget& page) {
    const auto row = [&page](int top, const char* box_name, const char* caption, QWidget* field, const char* field_name) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), &page);
        box->setObjectName(box_name);
        box->setGeometry(16, top, 120, 24);
        field->setParent(&page);
        field->setObjectName(field_name);
        field->setGeometry(140, top, 300, 24);
        return box;
    };
    txt_type_selector_ = new QLineEdit;
    cmb_type_tag_ = new QComboBox;
    cmb_type_tag_->setEditable(false);
    cmb_type_tag_->setMaxVisibleItems(20);
    txt_type_custom_class_ = new QLineEdit;
    chk_type_selector_ = row(40, "chk_type_selector", "Selector:", txt_type_selector_, "txt_type_selector");
    chk_type_tag_ = row(80, "chk_type_tag", "Tag:", cmb_type_tag_, "cmb_type_tag");
    chk_type_custom_class_ = row(120, "chk_type_custom_class", "Custom Class:", txt_type_custom_class_,
                                 "txt_type_custom_class");
    cmb_type_tag_->resize(160, cmb_type_tag_->height());

    for (QCheckBox* box : {chk_type_selector_, chk_type_tag_, chk_type_custom_class_})
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // Only ticking is acted on. When tick() clears the other boxes, their toggled(false)
            // signals end here, so the calls do not go round in a circle.
            if (on) tick(box);
        });
    connect(txt_type_selector_, &QLineEdit::textChanged, this, [this] { chk_type_selector_->setChecked(true); });
    connect(txt_type_custom_class_, &QLineEdit::textChanged, this, [this] { chk_type_custom_class_->setChecked(true); });
    // The activated signal comes only from a user's choice, so filling the combo and resetting its
    // index in the constructor leave the tag box unticked.
    connect(cmb_type_tag_, &QComboBox::activated, this, [this] { chk_type_tag_->setChecked(true); });
}

void frmcss::tick(QCheckBox* ticked) {
    for (QCheckBox* box : {chk_type_selector_, chk_type_tag_, chk_type_custom_class_})
        if (box != ticked) box->setChecked(false);
}

// Hides the type page and every category page and puts them back at their common place. The caller
// then shows exactly one, which keeps two frames from lying on top of each other.
void frmcss::hide_css_frames() {
    frtype_->hide();
    frtype_->setGeometry(page_place);
    for (css_category_page* page : pages_) {
        page->hide();
        page->setGeometry(page_place);
    }
}

QString frmcss::shown_page() const {
    // isVisibleTo asks whether the page would show if the dialog did, so the answer is also right
    // before the dialog itself is on screen.
    if (frtype_->isVisibleTo(this)) return frtype_->objectName();
    for (const css_category_page* page : pages_)
        if (page->isVisibleTo(this)) return page->objectName();
    return {};
}

void frmcss::choose_entry(int row) {
    {
        // The blocker covers only the selection change, which would otherwise run category_switch
        // through currentItemChanged. The direct call below then runs it once, even when the row
        // was current already.
        const QSignalBlocker quiet(csslv_);
        csslv_->setCurrentItem(csslv_->topLevelItem(row));
    }
    category_switch();
}

void frmcss::category_switch() {
    const QTreeWidgetItem* entry = csslv_->currentItem();
    if (!entry) return;
    const QString caption = entry->text(0);
    // The entry's displayed text decides the page, so two categories with one caption would both
    // lead to the first.
    if (caption == QLatin1String(type_caption)) {
        hide_css_frames();
        frtype_->show();
        return;
    }
    const std::span<const css_category_slot> rows = css_category_slots();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (caption != QLatin1String(rows[i].caption)) continue;
        hide_css_frames();
        pages_[i]->show();
        // Only slots with refreshes_preview set redraw on being shown. For the others the preview
        // keeps what the last page put there.
        if (rows[i].refreshes_preview) pages_[i]->preview(*wb_preview_);
        return;
    }
}

// Moves on from the type page: it opens the category list, selects row 1, the first category, and
// hides its own button, since from here the list does the navigation.
void frmcss::next() {
    csslv_->setEnabled(true);
    choose_entry(1);
    cmd_next_->hide();
}

void frmcss::ok() {
    // Shown without waiting, the dialog can outlive every document: then there is no page to put
    // the rule into.
    if (!services_.documents.shown_document()) {
        reject();
        return;
    }
    std::string& inserted = services_.hand_over.last_inserted_text;
    // Emptied before the selector is checked, so a failed attempt leaves no text from an earlier
    // insertion behind.
    inserted.clear();
    const std::optional<std::string> selector = css_rule_selector(
        {chk_type_selector_->isChecked(), txt_type_selector_->text().toStdString(), chk_type_tag_->isChecked(),
         cmb_type_tag_->currentText().toStdString(), chk_type_custom_class_->isChecked(),
         txt_type_custom_class_->text().toStdString()});
    // Without a selector nothing is inserted. The user gets a warning and is returned to the type
    // page, and the dialog stays open with its entries intact.
    if (!selector) {
        services_.asker.message_box(css_no_type_text, message_buttons::ok, message_icon::warning, "Insert CSS");
        choose_entry(0);
        return;
    }
    // The builders run in the rule's order, which is not the list's.
    std::vector<std::size_t> order(pages_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::span<const css_category_slot> rows = css_category_slots();
    // Sorts page indices and leaves pages_ itself alone. If slots 0, 1, 2 had builder places 2, 0,
    // 1, the order would become 1, 2, 0. Places need to be distinct, since std::sort promises no
    // order among equal ones.
    std::sort(order.begin(), order.end(),
              [&rows](std::size_t a, std::size_t b) { return rows[a].builder_place < rows[b].builder_place; });
    editor& text = services_.documents.text_editor();
    // The offset found here refers to the text as it is now, so nothing may edit the document
    // between this line and insert_markup.
    const css_rule_place place = find_css_rule_place(text.text());
    const std::string rule = assemble_css_rule(place.block, *selector, [this, &order](std::string built) {
        // The growing rule passes through every page in turn, including those never opened, and
        // each returns it with its own part handled.
        for (std::size_t i : order) built = pages_[i]->add_css(std::move(built));
        return built;
    });
    const placed_markup placed = insert_markup(services_.documents, services_.hand_over, rule, {.at = place.offset});
    // An empty undo caption means that no undo record is pushed and drawnumbers is not called. The
    // record needs the start and the replaced text that insert_markup returned, so it can only
    // come after the insertion.
    if (!services_.undo_caption.empty()) {
        push_undo_record(services_.documents, undo_step(placed.start, rule, placed.replaced, services_.undo_caption));
        services_.documents.hooks().drawnumbers();
    }
    accept();
}

// Qt also calls reject() for the Escape key and the window's close button, so each way of
// cancelling clears the handed-over text, as does ok() when no document is shown.
void frmcss::reject() {
    services_.hand_over.last_inserted_text.clear();
    QDialog::reject();
}

}  // namespace dravik
