/*
 * Gives the category pages their shared controls, signal wiring, list filling and colour choice,
 * and creates each page from its slot. A page first makes its named controls, then
 * fill_value_lists finds them by those names and adds the entries. User actions on the wired
 * controls raise preview_requested, after which the page's own code can read them through
 * length_field. Each combo itself remembers whether the user has touched it, which lets a preset
 * unit be told from a chosen one.
 */
#include "styles/ui/css_category_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <string_view>

#include "shared/hand_over_values.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "styles/ui/css_background_page.h"
#include "styles/ui/css_border_page.h"
#include "styles/ui/css_box_page.h"
#include "styles/ui/css_classification_page.h"
#include "styles/ui/css_dimension_page.h"
#include "styles/ui/css_font_page.h"
#include "styles/ui/css_list_page.h"
#include "styles/ui/css_positioning_page.h"
#include "styles/ui/css_table_page.h"
#include "styles/ui/css_text_page.h"

namespace dravik {

namespace {

// The mark is a dynamic property of the combo, so it lives and dies with the widget and needs no
// table beside it.
constexpr const char* unit_chosen_property = "unit_chosen";

// A property that was never set reads as an invalid variant, which converts to false: an untouched
// unit counts as not chosen.
bool unit_chosen(const QComboBox& unit) { return unit.property(unit_chosen_property).toBool(); }

}  // namespace

css_category_page::css_category_page(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QComboBox* css_category_page::combo(const char* name) {
    QComboBox* box = editable_combo(this, name);
    box->setCurrentIndex(-1);
    // Only an entry the user picks or types counts as a chosen unit, not what the load step left.
    // Connected first, so the preview that the same pick asks for already sees it.
    const auto mark_chosen = [box] { box->setProperty(unit_chosen_property, true); };
    // Qt sends activated and textEdited for the user's actions only, so setCurrentIndex and
    // setEditText from code leave the mark alone. Nothing here takes the mark back once it is set.
    connect(box, &QComboBox::activated, box, mark_chosen);
    if (QLineEdit* edit = box->lineEdit()) connect(edit, &QLineEdit::textEdited, box, mark_chosen);
    return box;
}

QLineEdit* css_category_page::text_box(const char* name) { return line_edit(this, name); }

QPushButton* css_category_page::colour_button(const char* name) {
    QPushButton* button = push_button(this, name, QString());
    button->setFixedWidth(28);
    return button;
}

// Call this once per page, after its combos exist: entries are appended, so a second call would
// double them.
void css_category_page::fill_value_lists(std::span<const css_value_list> lists,
                                         std::initializer_list<const char*> unit_boxes) {
    for (const css_value_list& list : lists) {
        // The length is passed along, so the name need not end with a null character. A name
        // without a matching combo is skipped silently.
        auto* box = findChild<QComboBox*>(QString::fromUtf8(list.control.data(), static_cast<qsizetype>(list.control.size())));
        if (!box) continue;
        // Adding entries and resetting the text would otherwise send editTextChanged and ask for
        // previews while the page is still loading.
        const QSignalBlocker quiet(box);
        for (const std::string_view entry : list.entries)
            box->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
        // Qt makes the first entry added to an empty combo the current one, so the choice and the
        // text are cleared after the entries are in.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        // A narrow combo opens a list wide enough for its entries.
        QAbstractItemView* view = box->view();
        // The list's width is the widest entry plus both frame edges plus 24: an entry of 100 with
        // a frame of 2 gives 100 + 4 + 24 = 128.
        view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 24);
    }
    // This has to follow the loop above, which blanks the text of each combo it fills. Only the
    // text is set; no entry becomes current and the unit stays unchosen.
    for (const char* name : unit_boxes)
        if (auto* box = findChild<QComboBox*>(QString::fromUtf8(name))) {
            const QSignalBlocker quiet(box);
            box->setEditText(QStringLiteral("pixels"));
        }
}

void css_category_page::refresh_on_click(QComboBox* box) {
    connect(box, &QComboBox::activated, this, &css_category_page::preview_requested);
}

// Unlike activated, editTextChanged also fires when code sets the text, so later calls of
// setEditText on such a box ask for a preview too.
void css_category_page::refresh_on_change(QComboBox* box) {
    connect(box, &QComboBox::editTextChanged, this, &css_category_page::preview_requested);
}

void css_category_page::refresh_on_change(QLineEdit* box) {
    connect(box, &QLineEdit::textChanged, this, &css_category_page::preview_requested);
}

void css_category_page::refresh_on_click_and_change(QComboBox* box) {
    refresh_on_click(box);
    refresh_on_change(box);
}

void css_category_page::take_colour(const css_page_services& services, QPushButton& button,
                                    const std::function<void(const QString&)>& field) {
    // The chooser is tested before the call because calling an empty std::function throws. The
    // hand-over values are read only after it returns true, since that is when they hold this
    // choice.
    if (services.choose_colour && services.choose_colour()) {
        field(QString::fromStdString(services.hand_over.chosen_color_text));
        paint_colour_swatch(button, services.hand_over.chosen_color_value);
    }
    // Sent after Cancel too, so the preview can be written again with the colour unchanged.
    emit preview_requested();
}

std::span<const css_category_slot> css_category_slots() {
    // List order and place in the rule are independent: Text is second in the list but eighth in
    // the rule. The places 1 to 10 each occur once. The table is static, so the returned span
    // stays valid after the call.
    static constexpr std::array<css_category_slot, 10> rows{{
        {"background", "Background", "frbackground", 1, true},
        {"text", "Text", "frtext", 8, true},
        {"font", "Font", "frfont", 10, true},
        {"box", "Box", "frbox", 3, true},
        {"border", "Border", "frborder", 2, true},
        {"table", "Table", "frtable", 7, false},
        {"list", "List", "frlist", 6, true},
        {"positioning", "Positioning", "frpos", 5, false},
        {"classification", "Classification", "frclassification", 4, true},
        {"dimension", "Dimension", "frdimension", 9, true},
    }};
    return rows;
}

css_category_page* make_css_category_page(const css_category_slot& slot, const css_page_services& services,
                                          QWidget* parent) {
    using maker = css_category_page* (*)(const css_page_services&, QWidget*);
    // One row per slot key; a page not built yet has no maker and is an untouched page.
    static const std::pair<std::string_view, maker> pages[] = {
        {"background", [](const css_page_services& s, QWidget* owner) -> css_category_page* {
             return new css_background_page(s, owner);
         }},
        {"text", [](const css_page_services& s, QWidget* owner) -> css_category_page* {
             return new css_text_page(s, owner);
         }},
        {"font", [](const css_page_services&, QWidget* owner) -> css_category_page* { return new css_font_page(owner); }},
        {"box", [](const css_page_services&, QWidget* owner) -> css_category_page* { return new css_box_page(owner); }},
        {"border", [](const css_page_services& s, QWidget* owner) -> css_category_page* {
             return new css_border_page(s, owner);
         }},
        {"table", [](const css_page_services&, QWidget* owner) -> css_category_page* { return new css_table_page(owner); }},
        {"list", [](const css_page_services& s, QWidget* owner) -> css_category_page* { return new css_list_page(s, owner); }},
        {"positioning", [](const css_page_services&, QWidget* owner) -> css_category_page* {
             return new css_positioning_page(owner);
         }},
        {"classification", [](const css_page_services& s, QWidget* owner) -> css_category_page* {
             return new css_classification_page(s, owner);
         }},
        {"dimension", [](const css_page_services& s, QWidget* owner) -> css_category_page* {
             return new css_dimension_page(s, owner);
         }},
    };
    css_category_page* page = nullptr;
    // Keys are compared by their characters, not by pointer. The loop runs on after a match, so
    // each key must stand in one row only; a second row would create a further page under the same
    // parent.
    for (const auto& [key, make] : pages)
        if (key == slot.key && make) page = make(services, parent);
    // A key without a row gives a plain base page, which shows its caption and returns the rule
    // unchanged.
    if (!page) page = new css_category_page(QString::fromUtf8(slot.caption), parent);
    page->setObjectName(QString::fromUtf8(slot.frame));
    return page;
}

// With "5" typed beside a preset "pixels" the result is "5", "pixels", false; picking "pixels"
// from the list turns the flag to true, though the text is the same.
css_length_field length_field(const QComboBox& value, const QComboBox& unit) {
    return {text_of(value), text_of(unit), unit_chosen(unit)};
}

css_length_field length_field(const QLineEdit& value, const QComboBox& unit) {
    return {text_of(value), text_of(unit), unit_chosen(unit)};
}

}  // namespace dravik
