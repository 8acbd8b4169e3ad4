#include "assist/ui/code_completion.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "assist/completion_context.h"
#include "assist/completion_explanations.h"
#include "assist/completion_filling.h"
#include "assist/completion_matching.h"
#include "assist/tag_closing.h"
#include "assist/ui/completion_list.h"
#include "platform/key_codes.h"
#include "platform/ui/code_editor.h"
#include "shared/document_paths.h"
#include "shared/file_pickers.h"

namespace dravik {
namespace {

// Sizes at 15 twips per pixel: the list 2415 × 1980 twips, 500 twips below the caret's top; the
// explanation box 3975 × 1215 twips.
constexpr QSize list_size{161, 132};
constexpr int list_drop = 33;
constexpr QSize box_size{265, 81};

// Keys that move the caret without typing; Up and Down stay with the list while it is shown.
bool moves_caret_off_the_word(int key_code) {
    switch (key_code) {
    case key_codes::left: case key_codes::right: case key_codes::home: case key_codes::end:
    case key_codes::page_up: case key_codes::page_down:
        return true;
    default:
        return false;
    }
}

// The quote put around inserted attribute values (`attribute_quote_style` 2).
constexpr char value_quote = '"';

// The rectangle of `size` at `wanted`, moved left to stay inside `area` and, when it would pass
// the bottom, to `above` instead (when that is inside).
QRect keep_inside(QPoint wanted, QSize size, int above, QSize area) {
    int top = wanted.y();
    if (top + size.height() > area.height() && above >= 0) top = above;
    const int left = std::max(0, std::min(wanted.x(), area.width() - size.width()));
    return {QPoint(left, top), size};
}

}  // namespace

code_completion::code_completion(code_editor& editbox, QWidget& surface, completion_services services,
                                 editor_switches& switches)
    : editbox_(editbox),
      surface_(surface),
      services_(std::move(services)),
      switches_(switches),
      list_(new completion_list(&surface, services_.icons)),
      box_(new explanation_box(&surface)) {
    list_->resize(list_size);
    box_->resize(box_size);
    list_->on_key_down = [this](int key, int shift) { autoclv_KeyDown(key, shift); };
    list_->on_key_press = [this](int character) { return autoclv_KeyPress(character); };
    list_->on_key_up = [this](int key, int shift) { autoclv_KeyUp(key, shift); };
    // A list left behind by a caret that went elsewhere would replace a word where the caret now
    // is: it goes as soon as the caret leaves the word it was opened for, by a key, a click, a
    // command (Go to Line, Find Next, the tag moves) or a change of the text that no key of the
    // editor made (Undo, Redo). A key checks again before it acts, as the caret's signal comes
    // only when the editor next paints.
    editbox_.add_key_down_handler([this](editor_key& key) {
        if (moves_caret_off_the_word(key.key_code))
            hide_list_and_explanation();
        else
            close_if_caret_left_word();
    });
    editbox_.add_mouse_up_handler([this] { hide_list_and_explanation(); });
    editbox_.add_key_start_handler([this] { in_key_ = true; });
    editbox_.add_key_end_handler([this] {
        in_key_ = false;
        if (word_pending_) note_followed_word();
    });
    editbox_.add_edit_listener([this](const text_edit&) {
        if (!in_key_ && list_visible()) hide_list_and_explanation();
    });
    // Every update of the editor, not QScintilla's cursor signal, whose column is a count from the
    // line's start: on a line of megabytes that made each caret move cost most of a second.
    connect(&editbox_, &QsciScintillaBase::SCN_UPDATEUI, this, [this] { close_if_caret_left_word(); });
    list_->installEventFilter(this);
}

bool code_completion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::Show) {
        // A list shown by a key is shown before the key's character is typed.
        word_pending_ = in_key_;
        if (!in_key_) note_followed_word();
    } else if (watched == list_ && event->type() == QEvent::Hide) {
        followed_start_.reset();
        word_pending_ = false;
    }
    return QObject::eventFilter(watched, event);
}

void code_completion::note_followed_word() {
    word_pending_ = false;
    const std::size_t at = caret();
    const std::size_t line_start = editbox_.line_start(editbox_.line_from_position(at));
    followed_mode_ = autocomplete_mode();
    followed_start_ =
        line_start + followed_word_start(editbox_.bytes_in({line_start, at - line_start}), at - line_start, followed_mode_);
}

bool code_completion::caret_in_followed_word() const {
    if (!followed_start_) return true;
    const std::size_t at = caret();
    if (at < *followed_start_) return false;
    // Every state's word ends at a line end, so the bytes read never pass the caret's line.
    if (editbox_.line_from_position(at) != editbox_.line_from_position(*followed_start_)) return false;
    return stays_one_word(editbox_.bytes_in({*followed_start_, at - *followed_start_}), followed_mode_);
}

void code_completion::close_if_caret_left_word() {
    if (list_visible() && !caret_in_followed_word()) hide_list_and_explanation();
}

code_completion::~code_completion() = default;

bool code_completion::list_visible() const { return list_->isVisible(); }

void code_completion::hide_list_and_explanation() {
    list_->hide();
    box_->hide();
}

void code_completion::clear_list() { fill({}); }

void code_completion::set_colours(const editor_colours& colours) {
    list_->set_back_color(colours.autocomplete_back);
    box_->set_back_color(colours.autocomplete_explanation_back);
}

std::size_t code_completion::caret() const { return editbox_.selection().start; }

void code_completion::place_at_caret() {
    const QPoint caret_at = surface_.mapFromGlobal(editbox_.viewport()->mapToGlobal(editbox_.caret_point()));
    list_->setGeometry(keep_inside(caret_at + QPoint(0, list_drop), list_size, caret_at.y() - list_size.height(),
                                   surface_.size()));
}

void code_completion::fill(std::vector<completion_item> items) {
    items_ = std::move(items);
    list_->fill(items_);
    box_->clear();
}

void code_completion::show_list() {
    list_->show();
    list_->raise();
}

void code_completion::autoc_show_tags() {
    place_at_caret();
    fill(tag_name_items(services_.dictionary));
    show_list();
    switches_.autocomplete_mode = completion_modes::tag_names;
}

void code_completion::autoc_show_attributes(std::ptrdiff_t position) {
    place_at_caret();
    editor_text_mirror mirror(editbox_);
    const int tag = find_tag_number_at(mirror, services_.dictionary, services_.completion, position);
    if (tag == no_tag) return;
    switches_.caret_tag_index = tag;
    autoc_list_attributes(tag);
}

void code_completion::autoc_list_attributes(int tag) {
    switches_.autocomplete_mode = completion_modes::attribute_names;
    hide_list_and_explanation();
    listed_tag_ = tag;
    fill(attribute_name_items(services_.dictionary, tag));
    show_list();
}

void code_completion::autoc_show_values(std::ptrdiff_t /*position*/, int tag, const std::string& attribute_name) {
    place_at_caret();
    hide_list_and_explanation();
    if (tag == no_tag) return;
    switches_.autocomplete_mode = completion_modes::attribute_values;
    fill(attribute_value_items(services_.classes, services_.dictionary, tag, attribute_name));
    if (!items_.empty()) show_list();
}

void code_completion::autoc_show_values_at_caret() {
    editor_text_mirror mirror(editbox_);
    const auto at = static_cast<std::ptrdiff_t>(caret());
    const std::string name = get_word_before(mirror, at);
    const int tag = find_tag_number_at(mirror, services_.dictionary, services_.completion, at);
    if (tag == no_tag) return;
    switches_.autocomplete_mode = completion_modes::attribute_values;
    fill(attribute_value_items(services_.classes, services_.dictionary, tag, name));
    if (!items_.empty()) show_list();
}

void code_completion::autoc_add_item(const std::string& text, const std::string& source, int tag, int slot) {
    std::optional<completion_item> item;
    if (source == "tags") {
        item = completion_item{text, completion_icon::tag, tag};
    } else if (source.empty()) {
        item = attribute_item(services_.dictionary, tag, slot);
        listed_tag_ = tag;
    }
    if (!item) return;
    items_.push_back(*item);
    list_->add(*item);
}

void code_completion::autoc_complete_at_caret() {
    fill({});
    editor_text_mirror mirror(editbox_);
    const auto at = static_cast<std::ptrdiff_t>(caret());
    const completion_context context =
        autoc_find_context(mirror, services_.dictionary, services_.attribute_lists, services_.completion, at);
    if (context.kind == "T") {
        autoc_show_tags();
    } else if (context.kind == "A") {
        autoc_show_attributes(at);
    } else if (context.kind == "V") {
        autoc_show_values(at, context.tag_index, context.attribute_name);
    } else {
        // Nothing to offer here: an empty list would only stand in the way.
        hide_list_and_explanation();
    }
}

void code_completion::focus_list() {
    list_->setFocus();
    if (list_->count() > 0 && list_->currentRow() < 0) list_->setCurrentRow(0);
}

void code_completion::autoclv_KeyDown(int key_code, int /*shift*/) {
    if (key_code != key_codes::escape) return;
    hide_list_and_explanation();
    give_editor_the_focus();
}

bool code_completion::autoclv_KeyPress(int character) {
    if (character != key_codes::enter && character != key_codes::space) return false;
    accept_selected_item();
    return true;
}

void code_completion::autoclv_KeyUp(int key_code, int /*shift*/) {
    if (key_code == key_codes::down || key_code == key_codes::up) refresh_explanation();
}

std::size_t code_completion::autocomplete_select_matching_item(std::size_t at) {
    // The word ends at the caret: the bytes before it are all the matching reads.
    const std::string_view text = editbox_.bytes_in({0, at});
    const std::size_t start = typed_word_start(text, at, autocomplete_mode());
    if (at == 0) return start;
    if (const std::optional<std::size_t> row = find_matching_item(items_, typed_word(text, at, autocomplete_mode()))) {
        list_->setCurrentRow(static_cast<int>(*row));
        list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtTop);
    }
    refresh_explanation();
    return start;
}

void code_completion::refresh_explanation() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= items_.size()) {
        box_->clear();
        box_->hide();
        return;
    }
    if (const std::optional<std::string> text =
            explanation_for(services_.dictionary, autocomplete_mode(), items_[static_cast<std::size_t>(row)], listed_tag_)) {
        box_->setPlainText(QString::fromStdString(*text).trimmed());
    }
    // An empty box explains nothing and would only cover the text.
    if (box_->document()->isEmpty()) {
        box_->hide();
        return;
    }
    const QRect list = list_->geometry();
    box_->setGeometry(keep_inside(list.bottomLeft() + QPoint(0, 1), box_size, list.top() - box_size.height(),
                                  surface_.size()));
    box_->show();
    box_->raise();
}

void code_completion::accept_selected_item() {
    if (!caret_in_followed_word()) {
        // The item was for a word the caret has left: nothing is put anywhere.
        hide_list_and_explanation();
        give_editor_the_focus();
        return;
    }
    box_->hide();
    switches_.skip_next_editor_keyup = true;
    const int row = list_->currentRow();
    // Without an item the typed word stays as it is, and so does the list.
    if (row < 0 || static_cast<std::size_t>(row) >= items_.size()) return;
    const std::string item = items_[static_cast<std::size_t>(row)].text;
    const int state = autocomplete_mode();
    hide_list_and_explanation();

    if (state == completion_modes::attribute_names) {
        apply(attribute_acceptance(editbox_.text(), caret(), item, listed_tag_, value_quote), item);
        // Straight on to the new attribute's values; typing goes on in the editor.
        autoc_show_values_at_caret();
    } else if (state == completion_modes::attribute_values) {
        if (const std::optional<std::string> value = value_of(item)) {
            apply(value_acceptance(editbox_.text(), caret(), *value, value_quote), item);
        }
    } else {
        apply(name_acceptance(editbox_.text(), caret(), state, item), item);
    }
    give_editor_the_focus();
}

std::optional<std::string> code_completion::value_of(const std::string& item) {
    const bool files = item == browse_files_entry;
    if (files || item == browse_images_entry) {
        const std::string path =
            files ? browse_html_file(services_.editdialog) : browse_image_file(services_.editdialog);
        if (path.empty()) return std::nullopt;
        return calculate_link_path(services_.document_filename ? services_.document_filename() : std::string(), path,
                                   !files);
    }
    if (item == choose_color_entry) {
        std::string code = services_.choose_color ? services_.choose_color() : std::string();
        if (code.empty()) return std::nullopt;
        return code;
    }
    return item;
}

void code_completion::apply(const completion_edit& edit, const std::string& item) {
    const merged_edit step{edit.replaced.start,
                           std::string(editbox_.text().substr(edit.replaced.start, edit.replaced.length)),
                           edit.inserted};

    editbox_.set_selection(edit.replaced);
    if (edit.style)
        editbox_.replace_selection(edit.inserted, *edit.style);
    else
        editbox_.replace_selection(edit.inserted);
    editbox_.set_selection({edit.caret, 0});
    if (services_.push_undo_record) services_.push_undo_record(step, "Autocomplete " + item);
}

void code_completion::give_editor_the_focus() {
    if (QWidget* window = editbox_.window()) window->activateWindow();
    editbox_.setFocus();
}

int code_completion::get_tag_index_before_caret() const {
    return dravik::get_tag_index_before_caret(editbox_.bytes_in({0, caret()}), caret(), services_.dictionary);
}

bool code_completion::auto_close_tag() {
    const std::size_t start = caret();
    const std::optional<tag_closing> closing =
        closing_for_typed_gt(editbox_.bytes_in({0, start}), start, services_.dictionary);
    if (!closing) return false;
    editbox_.replace_selection(closing->markup, text_styles::tag(closing->tag));
    editbox_.set_selection({start + 1, 0});
    hide_list_and_explanation();
    return true;
}

}  // namespace dravik
