/*
 * Edits the start and end tags held in the session's custom-tag copy. A list line carries its
 * entry's number as user data, and that number, not the row, leads to the entry when it is shown,
 * changed or removed. Typing goes into the copy as it happens, and a changed start tag also
 * becomes the text of its line. Add and Remove change the copy first and the list only if that
 * worked, so the two stay in step.
 */
#include "options/ui/frm_option7.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "options/ui/place.h"
#include "shared/ui/readable_colours.h"
#include "shell/custom_tags.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The 120 is the page's top margin: New, given 0, starts at 120 and ends at 495, and Remove, given
// 480, starts at 600.
QPushButton* side_button(const char* name, const char* caption, float top, QWidget* parent) {
    auto* made = place(new QPushButton(QString::fromUtf8(caption), parent), 7320, top + 120, 1335, 375);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

QListWidgetItem* line_for(const custom_tag_line& tag) {
    auto* line = new QListWidgetItem(QString::fromStdString(tag.start));
    // An entry without a number gets no user data at all. The other methods test for that with
    // isValid, so a number of 0 still counts as one.
    if (tag.count) line->setData(Qt::UserRole, *tag.count);
    return line;
}

}  // namespace

frm_option7::frm_option7(QWidget* parent, const options_page_services& services)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("frm_option7"));
    QPalette light_blue = palette();
    set_background_role(light_blue, QPalette::Window, QColor(232, 239, 255));
    setPalette(light_blue);
    // A child widget does not paint its own background by default, so the palette colour would not
    // show without this.
    setAutoFillBackground(true);

    lst_custom_tags_ = place(new QListWidget(this), 120, 120, 3015, 4695);
    lst_custom_tags_->setObjectName(QStringLiteral("lst_custom_tags"));
    auto* frame = place(new QGroupBox(this), 3255, 60, 3945, 2175);
    place(plain_text(new QLabel(QStringLiteral("Start Tag:"), frame)), 180, 300, 1095, 255);
    txt_start_ = place(new QLineEdit(frame), 1320, 255, 2445, 315);
    txt_start_->setObjectName(QStringLiteral("txt_start"));
    place(plain_text(new QLabel(QStringLiteral("End Tag:"), frame)), 180, 840, 1095, 255);
    txt_end_ = place(new QLineEdit(frame), 1320, 795, 2445, 315);
    txt_end_->setObjectName(QStringLiteral("txt_end"));
    // Shown as the page has always shown it; nothing reads it.
    Check1_ = place(new QCheckBox(QStringLiteral("Delete Selected Text"), frame), 180, 1440, 3585, 315);
    Check1_->setObjectName(QStringLiteral("Check1"));
    auto* cmd_add = side_button("cmd_add", "New", 0, this);
    auto* cmd_remove = side_button("cmd_remove", "Remove", 480, this);

    working_copy& copy = services_.session.TEMP_CUSTOM_TAGS;
    copy.load_for_page(services_.session.program_folder() + custom_tags_file_name, services_.ui);
    if (!copy.loaded) {
        // Nothing typed here could be saved.
        for (QWidget* control : std::initializer_list<QWidget*>{txt_start_, txt_end_, cmd_add, cmd_remove})
            control->setEnabled(false);
    }
    for (const custom_tag_line& tag : custom_tag_lines(copy.document)) lst_custom_tags_->addItem(line_for(tag));

    // Connected after the list is filled, so choose_line first runs for the selection made at the
    // end of the constructor.
    connect(lst_custom_tags_, &QListWidget::currentItemChanged, this, &frm_option7::choose_line);
    // Only typing counts: texts shown for a chosen line are not edits.
    connect(txt_start_, &QLineEdit::textEdited, this, [this](const QString& typed) { store_typed(custom_tag_part::start, typed); });
    connect(txt_end_, &QLineEdit::textEdited, this, [this](const QString& typed) { store_typed(custom_tag_part::end, typed); });
    connect(cmd_add, &QPushButton::clicked, this, &frm_option7::add_tag);
    connect(cmd_remove, &QPushButton::clicked, this, &frm_option7::remove_tag);
    // Selecting the first line runs choose_line, which fills both boxes. This has to follow the
    // connection above.
    if (lst_custom_tags_->count() > 0) lst_custom_tags_->setCurrentRow(0);
}

std::optional<int> frm_option7::selected_count() const {
    const QListWidgetItem* line = lst_custom_tags_->currentItem();
    // A line can be current without being selected, and typing must not change such a line.
    if (!line || !line->isSelected() || !line->data(Qt::UserRole).isValid()) return std::nullopt;
    return line->data(Qt::UserRole).toInt();
}

void frm_option7::choose_line(QListWidgetItem* line) {
    if (!line || !line->data(Qt::UserRole).isValid()) return;
    // The texts come from the copy because the line itself holds only the start tag.
    const std::optional<custom_tag_texts> tag =
        custom_tag_with_count(services_.session.TEMP_CUSTOM_TAGS.document, line->data(Qt::UserRole).toInt());
    if (!tag) return;
    txt_start_->setText(QString::fromStdString(tag->start));
    txt_end_->setText(QString::fromStdString(tag->end));
}

// Runs on each edit the user makes in a box. The text goes into the copy without its brackets,
// while the box keeps what was typed. The copy is changed before the line, so a refused change
// leaves the list as it was.
void frm_option7::store_typed(custom_tag_part part, const QString& typed) {
    const std::optional<int> count = selected_count();
    if (!count) return;
    const std::string stripped = strip_tag_brackets(typed.toStdString());
    if (!set_custom_tag_text(services_.session.TEMP_CUSTOM_TAGS.document, *count, part, stripped)) return;
    // The current item cannot be null here, since selected_count has just read its number.
    if (part == custom_tag_part::start) lst_custom_tags_->currentItem()->setText(QString::fromStdString(stripped));
}

// The copy makes the entry first because its number is needed for the line. Making the line
// current runs choose_line, and the boxes are cleared after that, so they end up empty whatever it
// showed. Clearing them from code is not typing and stores nothing.
void frm_option7::add_tag() {
    const std::optional<int> count = add_custom_tag(services_.session.TEMP_CUSTOM_TAGS.document);
    if (!count) return;
    QListWidgetItem* line = line_for({"", count});
    lst_custom_tags_->addItem(line);
    lst_custom_tags_->setCurrentItem(line);
    txt_start_->clear();
    txt_end_->clear();
    txt_start_->setFocus();
}

void frm_option7::remove_tag() {
    const std::optional<int> count = selected_count();
    if (!count || !remove_custom_tag(services_.session.TEMP_CUSTOM_TAGS.document, *count)) return;
    // No other line is chosen in its place, so the boxes keep their texts.
    const QSignalBlocker quiet(lst_custom_tags_);
    // The list gives up ownership of a line it hands out, so the line is deleted here.
    delete lst_custom_tags_->takeItem(lst_custom_tags_->currentRow());
    lst_custom_tags_->setCurrentRow(-1);
}

}  // namespace dravik
