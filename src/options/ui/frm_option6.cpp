/*
 * Edits menu shortcuts in the session's working copy. Choosing a header fills the command list,
 * choosing a command shows its modifier and key from the copy, and picking from either drop-down
 * list writes both back to the copy at once. The lists hold only captions, so an entry is found
 * again by header and command text. The file is read when the page is built, and nothing here
 * writes it.
 */
#include "options/ui/frm_option6.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "options/shortcuts_page.h"
#include "options/ui/place.h"
#include "shell/menu_shortcuts.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// A drop-down list whose box can be typed into; only a choice from the list counts.
QComboBox* choice_list(const char* name, const std::vector<shortcut_choice>& choices, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setEditable(true);
    // Without this, pressing Enter would add the typed text as a new entry that carries no value.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const shortcut_choice& choice : choices) list->addItem(text_of(choice.text), choice.value);
    // The first entry added to an empty box becomes current by itself. Taking that back lets
    // chosen_value report no choice until one is shown or picked.
    list->setCurrentIndex(-1);
    return list;
}

// Keeps "nothing chosen" apart from an entry whose value is 0: index -1 gives no value, while such
// an entry gives 0.
std::optional<int> chosen_value(const QComboBox& list) {
    if (list.currentIndex() < 0) return std::nullopt;
    return list.currentData().toInt();
}

// Clears what the list shows, then shows the first entry of that value, if it offers one.
void show_choice(QComboBox& list, const std::vector<shortcut_choice>& choices, std::optional<int> value) {
    // Without the clearing, a command that has no matching entry would show the previous command's
    // choice, and the next pick in the other list would store it.
    list.setCurrentIndex(-1);
    list.setEditText({});
    if (const std::optional<int> position = choice_position(choices, value)) list.setCurrentIndex(*position);
}

// A list can have a current line that is not selected. That counts as no choice and gives an empty
// text, on which store_item_shortcut does nothing.
QString selected_text(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

}  // namespace

frm_option6::frm_option6(QWidget* parent, const options_page_services& services)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("frm_option6"));
    // The commands get the most room: their captions are the longest.
    auto* headers = place(new QGroupBox(QStringLiteral("Menu Header"), this), 0, 0, 1935, 4815);
    lst_header_ = place(new QListWidget(headers), 120, 300, 1695, 4395);
    lst_header_->setObjectName(QStringLiteral("lst_header"));
    auto* commands = place(new QGroupBox(QStringLiteral("Menu Command"), this), 2055, 0, 4335, 4815);
    lst_item_ = place(new QListWidget(commands), 120, 300, 4095, 4395);
    lst_item_->setObjectName(QStringLiteral("lst_item"));
    auto* shortcut = place(new QGroupBox(QStringLiteral("Shortcut"), this), 6510, 0, 2265, 4815);
    place(plain_text(new QLabel(QStringLiteral("Keymask:"), shortcut)), 120, 360, 2025, 255);
    cmb_keymask_ = place(choice_list("cmb_keymask", keymask_choices(), shortcut), 120, 660, 2025, 375);
    place(plain_text(new QLabel(QStringLiteral("Key:"), shortcut)), 120, 1260, 2025, 255);
    cmb_key_ = place(choice_list("cmb_key", key_choices(), shortcut), 120, 1560, 2025, 375);

    working_copy& copy = services_.session.TEMP_XML_SHORTCUTS;
    // The copy has to be loaded before its captions are read for the header list.
    copy.load_for_page(services_.session.program_folder() + shortcut_file_name, services_.ui);
    for (const std::string& header : shortcut_captions(copy.document, "")) lst_header_->addItem(QString::fromStdString(header));

    // The item is null when the list is left without a current line, as when list_header_items
    // clears the commands.
    connect(lst_header_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) list_header_items(item->text());
    });
    connect(lst_item_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) show_item_shortcut(item->text());
    });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // show_choice does not write back what it has just shown.
    for (QComboBox* list : {cmb_keymask_, cmb_key_})
        connect(list, &QComboBox::activated, this, [this] { store_item_shortcut(selected_text(*lst_item_)); });

    customize_form(*this, services_.look);
}

std::string frm_option6::selected_header() const { return selected_text(*lst_header_).toStdString(); }

// The modifier and key lists are left as they are. Until a command is selected, a pick in them
// stores nothing.
void frm_option6::list_header_items(const QString& header) {
    lst_item_->clear();
    for (const std::string& item : shortcut_captions(services_.session.TEMP_XML_SHORTCUTS.document, header.toStdString()))
        lst_item_->addItem(QString::fromStdString(item));
}

void frm_option6::show_item_shortcut(const QString& item) {
    const std::optional<stored_shortcut> stored =
        read_shortcut(services_.session.TEMP_XML_SHORTCUTS.document, selected_header(), item.toStdString());
    if (!stored) return;
    show_choice(*cmb_keymask_, keymask_choices(), stored->mask);
    show_choice(*cmb_key_, key_choices(), stored->code);
}

// Both halves are written together, whichever list was used: picking a key while the modifier list
// has no choice stores that key with no modifier value.
void frm_option6::store_item_shortcut(const QString& item) {
    if (item.isEmpty()) return;
    store_shortcut(services_.session.TEMP_XML_SHORTCUTS.document, selected_header(), item.toStdString(),
                   {chosen_value(*cmb_keymask_), chosen_value(*cmb_key_)});
}

}  // namespace dravik
