// The code editor control: the editor interface over QScintilla, in UTF-8 with CR LF line ends,
// byte offsets everywhere, one Scintilla style per style number, and the key pipeline the
// system's handlers expect. Every change of the text goes through our own paths: Scintilla's
// undo, editing keys, context menu, drag and drop and middle-click paste are off.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bracket_free_stretch.h"
#include "platform/editor.h"
#include "platform/key_codes.h"

namespace dravik {

class code_editor : public QsciScintilla, public editor {
    Q_OBJECT

public:
    explicit code_editor(QWidget* parent = nullptr);

    // editor
    std::string_view text() const override;
    std::string_view bytes_in(text_range range) const override;
    std::size_t length() const override;
    text_range selection() const override;
    void set_look(style_number style, const text_look& look) override;
    text_look look(style_number style) const override;
    std::size_t line_count() const override;
    std::size_t line_from_position(std::size_t position) const override;
    std::size_t line_start(std::size_t line) const override;
    std::size_t line_end(std::size_t line) const override;
    std::size_t characters_before(std::size_t position) const override;
    std::size_t last_tag_bracket_before(std::size_t before, std::size_t floor = 0) const override;
    std::size_t first_visible_line() const override;
    void set_first_visible_line(std::size_t line) override;
    int view_height() const override;
    int line_height() const override;
    void set_range_background(text_range range, colour_value color) override;
    void clear_range_background(text_range range) override;
    std::optional<colour_value> range_background_at(std::size_t position) const override;

    // Whether the count made while the caret rests (see count_on_while_resting) is done: the
    // caret's line is counted to its end, or is too short to be counted so. End on it then counts
    // no more of it.
    bool resting_count_done() const;

    // The caret's top-left corner in pixels within the editor's viewport.
    QPoint caret_point() const;
    // The background behind the text: the paper of every text style, so coloured syntax keeps it.
    void set_paper(colour_value color);
    colour_value paper() const;

    // The events of one key, in this order: key-down; key-press for a key that types (a
    // character, Enter, Tab, Backspace), also when key-down swallowed the key; what neither
    // swallowed, done by the editor (the character typed, Backspace, Delete, Enter's line break,
    // caret moves); the change listeners, once, when the text changed; key-up when the key is
    // released. Text an input method commits runs key-press, the editor's typing and change.
    // Handlers of one event run in the order they were added.
    void add_key_down_handler(std::function<void(editor_key&)> handler);
    void add_key_press_handler(std::function<void(editor_char&)> handler);
    void add_key_up_handler(std::function<void(const editor_key&)> handler);
    // Around one key's events: start before its key-down (or before the key-press of text an
    // input method commits), end after the key's edits and before the change listeners. A key
    // that arrives while another one's events run (a handler waiting in an event loop) belongs
    // to the outer key.
    void add_key_start_handler(std::function<void()> handler);
    void add_key_end_handler(std::function<void()> handler);
    void add_mouse_up_handler(std::function<void()> handler);
    void add_got_focus_handler(std::function<void()> handler);

protected:
    void select(text_range range) override;
    void replace_range(text_range range, std::string_view text) override;
    void take_range(text_range range, std::string& text) override;
    void set_styles(std::size_t position, std::span<const style_number> styles) override;
    void fill_styles(text_range range, style_number style) override;
    std::vector<style_number> read_styles(text_range range) const override;
    void deferred_styles_changed() override;
    void text_changed() override;
    // An edit by an assistive technology (a screen reader's text interface): made through our own
    // path and, like a key's edits, taken as one step of the page's history.
    void replaceForAccessibility(int start, int end, const QByteArray& text) override;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    long send(unsigned int message, unsigned long w = 0, long l = 0) const;
    // Before text up to `drawn_to` is drawn: what is deferred from the first visible line to
    // there is styled.
    void style_shown_text(int drawn_to);
    void set_up_keys();
    void set_up_looks();
    // One key's events run between these; the change listeners run once at its end.
    void begin_key();
    void end_key();
    // Runs the key-press handlers; true when the character is still to be typed.
    bool press(editor_char& typed);
    // The editor's own typing of what the key-press handlers let pass.
    void type(const std::string& text);
    void delete_character(bool before_caret);

    std::vector<std::function<void(editor_key&)>> key_down_handlers_;
    std::vector<std::function<void(editor_char&)>> key_press_handlers_;
    std::vector<std::function<void(const editor_key&)>> key_up_handlers_;
    std::vector<std::function<void()>> key_start_handlers_;
    std::vector<std::function<void()>> key_end_handlers_;
    std::vector<std::function<void()>> mouse_up_handlers_;
    std::vector<std::function<void()>> got_focus_handlers_;
    int key_depth_ = 0;  // > 0 while one key's events run
    bool changed_in_key_ = false;
    bool in_own_edit_ = false;
    class untold_page;  // holds the control's notices back while a page is put in whole
    // The last count of characters_before, kept while the text before it stays, so the caret's
    // column on a line of megabytes costs what the caret moved, either way. It ends after a whole
    // character, which no later byte can join to another.
    struct character_count {
        std::size_t line_start = 0;
        std::size_t position = 0;
        std::size_t characters = 0;
    };
    mutable std::optional<character_count> counted_;
    // A count carried towards the end of a long line while the caret rests on it, kept as
    // counted_ is, so End or a click far along the line counts only from there.
    std::optional<character_count> rest_counted_;
    QTimer rest_timer_;
    bool rest_follows_change_ = false;  // the text changed since the caret last rested
    // A piece more of rest_counted_, while the caret rests on a long line; again until its end.
    void count_on_while_resting();
    std::array<const std::optional<character_count>*, 2> kept_counts() const;
    // The kept count on the line starting at `start` that reaches furthest without passing
    // `position`; the line's start when none does.
    character_count kept_count_before(std::size_t start, std::size_t position) const;
    // The line that holds the caret, without its line end.
    text_range caret_line() const;
    std::optional<character_count> counted_back_to(const character_count& from, std::size_t position) const;
    bool ends_whole_character(const character_count& count) const;
    void keep_count_before(std::size_t position) const;
    void forget_kept_counts();
    // The last answer of last_tag_bracket_before, kept while the text it read stays.
    mutable bracket_free_stretch brackets_;
};

}  // namespace dravik
