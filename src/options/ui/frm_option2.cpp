/*
 * Shows a row of colour buttons for editor preferences and writes a picked colour straight into
 * the session's preference copy. The buttons are generated from a table that pairs each one with
 * the attribute it edits, so one click handler serves them all. Further editor controls are
 * created and filled but hidden before the page is seen. The file changes only when the session
 * saves.
 */
#include "options/ui/frm_option2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "options/editor_preferences_page.h"
#include "options/ui/colour_button.h"
#include "options/ui/place.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The parent widget owns the label and deletes it, so callers may drop the returned pointer.
QLabel* label(const char* caption, QWidget* parent) { return plain_text(new QLabel(QString::fromUtf8(caption), parent)); }

QLineEdit* box(const char* name, const std::string& text, QWidget* parent) {
    auto* made = new QLineEdit(QString::fromStdString(text), parent);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

QCheckBox* check_box(const char* name, const char* caption, int value, QWidget* parent) {
    auto* made = new QCheckBox(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromUtf8(name));
    made->setTristate(value == 2);
    made->setCheckState(static_cast<Qt::CheckState>(value));
    return made;
}

}  // namespace

frm_option2::frm_option2(QWidget* parent, const options_page_services& services)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("frm_option2"));
    // Nothing is loaded here: the session read the preference file when it was constructed, so
    // edits made earlier in the same dialog are still in this copy.
    pugi::xml_document& copy = services_.session.TEMP_EDITOR_PREF.document;

    auto* colours = place(new QGroupBox(QStringLiteral("Colors"), this), 240, 240, 8535, 1695);
    // The captions are wider in this font than the designed places allow, so each column's
    // buttons stand right of its longest caption.
    int index = 0;
    for (const preference_colour_button& row : preference_colour_buttons()) {
        const bool left_column = index < 3;
        // The first three rows go left and the rest right, each column starting again at 240.
        // Index 1 gives top 600 at left 2520; index 4 gives the same top at left 7320.
        const float top = 240 + 360 * static_cast<float>(left_column ? index : index - 3);
        const float button_left = left_column ? 2520 : 7320;
        ++index;
        auto* button = place(new colour_button(row.button.data(), colours), button_left, top, 735, 255);
        // A preference with no readable colour shows as black. The copy is not changed by this,
        // only by a later pick.
        button->set_colour(read_preference_colour(copy, row.attribute).value_or(0));
        // The handler runs long after this loop, so it captures its own string and the button
        // pointer by value. Capturing the loop's variables by reference would leave them dangling.
        const std::string attribute(row.attribute);
        connect(button, &QPushButton::clicked, this, [this, button, attribute] { choose_colour(*button, attribute); });
        // The caption ends just left of its button; the long one wraps onto two lines.
        const bool two_lines = row.attribute == "EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR";
        QLabel* caption = label(row.caption.data(), colours);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setWordWrap(two_lines);
        const float caption_left = left_column ? 120 : 3480;
        // The width leaves a gap of 120 before the button: 2520 - 120 - 120 = 2280 on the left,
        // 7320 - 120 - 3480 = 3720 on the right.
        place(caption, caption_left, top, button_left - 120 - caption_left, two_lines ? 510 : 255);
    }

    // Shown nowhere, yet filled from the copy as it was loaded.
    const editor_page_values values = load_editor_page_values(copy);
    auto* font_frame = place(new QGroupBox(QStringLiteral("Editor Font:"), this), 240, 2040, 8535, 1095);
    font_frame->setObjectName(QStringLiteral("Frame1"));
    label("Name:", font_frame);
    auto* font_name = box("txt_editorfont", values.font_name, font_frame);
    font_name->setReadOnly(true);
    box("txt_editorfontsize", values.font_size, font_frame);
    label("Size:", font_frame);
    new QPushButton(QStringLiteral("Choose"), font_frame);
    check_box("chk_autocomplete", "Show autocomplete", values.autocomplete, this);
    check_box("chk_autoc_expl", "Show autocomplete explanation", values.autocomplete_explanation, this);
    check_box("chk_autoindent", "Auto-indent", values.autoindent, this);
    check_box("chk_linenum", "Show line numbers", values.line_numbers, this);
    label("Editor background:", this);
    box("txt_editorbackground", values.background_picture, this);
    push_button(this, "cmdbrowse_images", QStringLiteral("Browse"));

    customize_form(*this, services_.look);
    // findChildren also returns nested widgets, so the parent test picks the page's direct
    // children; those inside the font frame vanish with it. The loop has to follow the creation of
    // every control, and a new one placed directly on the page stays hidden unless it is exempted
    // here like `colours`.
    for (QWidget* hidden : findChildren<QWidget*>())
        if (hidden->parent() == this && hidden != colours) hidden->hide();
}

// Cancelling leaves both the button and the copy as they were. The colour is stored as a decimal
// number, so 255 becomes "255", unlike the style file's "#RRGGBB" text.
void frm_option2::choose_colour(colour_button& button, const std::string& attribute) {
    const std::optional<colour_value> chosen = services_.ui.pick_colour(button.colour());
    if (!chosen) return;
    button.set_colour(*chosen);
    write_preference_value(services_.session.TEMP_EDITOR_PREF.document, attribute, std::to_string(*chosen));
}

}  // namespace dravik
