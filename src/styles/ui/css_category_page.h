// The category pages of the "Insert CSS" dialog: one table of slots, each with its caption, key,
// page frame, the place of its declarations in the rule and whether showing it refreshes the
// preview; and the page itself, which fills its lists, appends its declarations and writes its
// preview. A page whose controls are not built yet is an untouched page: it appends nothing.
//
// A page is built in one pattern: its fields as plain values, its value lists as data, its
// builder and its preview page as plain functions (in src/styles), and a widget that makes the
// controls, reads them into the fields and asks for a preview when one of its controls says so.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "styles/css_declarations.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace dravik {

class dialog_preview;
struct hand_over_values;

// What the pages take from the rest of the program.
struct css_page_services {
    hand_over_values& hand_over;
    // The shared colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
    // The image dialog as a picker over `owner` in `form_mode`, its Image tab alone showing: the
    // chosen image's address, nothing after Cancel.
    std::function<std::optional<std::string>(QWidget* owner, std::int16_t form_mode)> pick_image;
    // Ends with "/": the sample picture of the previews lies under it.
    std::string program_folder;
};

class css_category_page : public QGroupBox {
    Q_OBJECT
public:
    css_category_page(const QString& caption, QWidget* parent);

    // The load step's filling of the page's value lists.
    virtual void fill_lists() {}
    // `rule` with the page's declarations appended, read afresh from its controls.
    virtual std::string add_css(std::string rule) const { return rule; }
    // Writes the page's preview into `preview`.
    virtual void preview(dialog_preview& /*preview*/) {}

signals:
    // One of the page's controls asks for the preview to be written again.
    void preview_requested();

protected:
    // An editable drop-down combo named `name`; it starts with no entry chosen.
    QComboBox* combo(const char* name);
    QLineEdit* text_box(const char* name);
    // A colour button: no caption; its face shows the colour taken last.
    QPushButton* colour_button(const char* name);

    // Puts each list's entries into the page's combo of that name, then leaves every combo with no
    // entry chosen and an empty edit text; a unit box in `unit_boxes`, whose list has no empty
    // entry, shows "pixels": the unit an untouched box writes behind a bare number.
    void fill_value_lists(std::span<const css_value_list> lists, std::initializer_list<const char*> unit_boxes = {});

    // The events a Part lists for a control: Click (an entry chosen from the list), Change (the
    // text edited). Only these ask for a preview.
    void refresh_on_click(QComboBox* box);
    void refresh_on_change(QComboBox* box);
    void refresh_on_change(QLineEdit* box);
    void refresh_on_click_and_change(QComboBox* box);

    // Shows the colour chooser; a chosen colour goes to `field` and the button's face, a chooser
    // closed without a choice leaves both as they were. Then asks for a preview.
    void take_colour(const css_page_services& services, QPushButton& button, const std::function<void(const QString&)>& field);
};

struct css_category_slot {
    const char* key;
    const char* caption;
    const char* frame;       // the page's object name
    int builder_place;       // 1 to 10: where its declarations stand in the rule
    bool refreshes_preview;  // false: showing the page keeps what the preview showed last
};

// The ten category pages in list order, after the type page.
std::span<const css_category_slot> css_category_slots();

// The page of a slot, under `parent`.
css_category_page* make_css_category_page(const css_category_slot& slot, const css_page_services& services,
                                          QWidget* parent);

// The text of a combo or text box as the builders take it.
css_length_field length_field(const QComboBox& value, const QComboBox& unit);
css_length_field length_field(const QLineEdit& value, const QComboBox& unit);

}  // namespace dravik
