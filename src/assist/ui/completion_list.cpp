/*
 * Shows the completion rows and the explanation box, and turns Qt's key events into the numeric
 * codes that the owner's handlers take. A key press goes to on_key_down first and then, if it
 * types a character, to on_key_press; the base list sees it last, unless it was Escape or the
 * handler took the character. Pictures are fetched at construction, and the rows take theirs from
 * that array.
 */
#include "assist/ui/completion_list.h"

#include <QKeyEvent>

#include "platform/key_codes.h"
#include "platform/ui/qt_colour.h"
#include "platform/ui/plain_text.h"

namespace dravik {
namespace {

void paint_background(QWidget& widget, colour_value color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, to_qcolor(color));
    widget.setPalette(palette);
}

// Both Enter keys give the same code, whatever text Qt attaches to them. Another key counts when
// its text is a single UTF-16 unit; 0 stands for no character, as with an arrow key.
int typed_character(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return key_codes::enter;
    const QString text = event.text();
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

int key_code_of(const QKeyEvent& event) {
    return key_code_from_qt(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

}  // namespace

QFont completion_font() {
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

const char* completion_icon_key(completion_icon icon) {
    switch (icon) {
    case completion_icon::tag: return "AUTOC_TAG";
    case completion_icon::uri: return "AUTOC_URI";
    case completion_icon::color: return "AUTOC_COLOR";
    case completion_icon::prop: return "AUTOC_PROP";
    case completion_icon::events: return "AUTOC_EVENTS";
    case completion_icon::none: break;
    }
    return "";
}

completion_list::completion_list(QWidget* parent, picture_lookup icons) : QListWidget(parent) {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The index is read as a completion_icon, so the enumerators must fit the array's six
        // places. An empty key leaves a null icon there.
        const char* key = completion_icon_key(static_cast<completion_icon>(i));
        if (*key) icons_[i] = icons(key);
    }
    setObjectName(QStringLiteral("autoclv"));
    setFont(completion_font());
    setIconSize(QSize(16, 16));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long value is shortened with an ellipsis and shown whole in its tooltip: a horizontal
    // scroll bar would cover the last row and cannot be reached from the keyboard.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    hide();
}

void completion_list::fill(const std::vector<completion_item>& items) {
    clear();
    for (const completion_item& item : items) add(item);
}

void completion_list::add(const completion_item& item) {
    // Passing the list as parent appends the row and gives the list ownership of it.
    auto* row = new QListWidgetItem(QString::fromStdString(item.text), this);
    row->setToolTip(plain_tool_tip(row->text()));
    row->setIcon(icons_[static_cast<std::size_t>(item.icon)]);
    // The count already includes the new row, so 1 means the list was empty; later rows leave the
    // selection alone.
    if (count() == 1) setCurrentRow(0);
}

void completion_list::set_back_color(colour_value color) { paint_background(*this, color); }

void completion_list::keyPressEvent(QKeyEvent* event) {
    const int key = key_code_of(*event);
    if (on_key_down) on_key_down(key, shift_mask_from_qt(event->modifiers()));
    // The handler has seen Escape by now. Returning leaves the event accepted, so it does not
    // travel on to the parent widget.
    if (key == key_codes::escape) return;
    const int character = typed_character(*event);
    if (character != 0 && on_key_press && on_key_press(character)) return;
    QListWidget::keyPressEvent(event);
}

void completion_list::keyReleaseEvent(QKeyEvent* event) {
    // A held key sends releases between its repeats; the handler hears of the real one alone.
    if (on_key_up && !event->isAutoRepeat()) on_key_up(key_code_of(*event), shift_mask_from_qt(event->modifiers()));
    QListWidget::keyReleaseEvent(event);
}

explanation_box::explanation_box(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("lbltagexp"));
    setFont(completion_font());
    setReadOnly(true);
    // A click in the box leaves the keyboard where the user is typing.
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    hide();
}

void explanation_box::set_back_color(colour_value color) { paint_background(*this, color); }

}  // namespace dravik
