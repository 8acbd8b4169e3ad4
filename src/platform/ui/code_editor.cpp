#include "platform/ui/code_editor.h"

#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>

#include "platform/utf8.h"

namespace dravik {

namespace {

// While the caret rests on a line this long, its characters are counted on towards its end, a piece
// at a time between events: a count of a hundred megabytes costs milliseconds.
constexpr std::size_t rest_counted_line_bytes = std::size_t{1} << 20;
constexpr std::size_t rest_count_piece_bytes = std::size_t{4} << 20;
// The pause is longer after a change, which drops the count from there on: keys typed at the start
// of such a line less than two seconds apart cost no count of it, slower ones at most one each two
// seconds.
constexpr int rest_pause_milliseconds = 300;
constexpr int rest_pause_after_change_milliseconds = 2000;

// The indicator that paints range backgrounds; each range carries its colour as the value.
constexpr int background_indicator = QsciScintillaBase::INDIC_CONTAINER;
constexpr long indicator_value_bit = 0x1000000;  // marks an indicator value as a colour
constexpr long indicator_colour_mask = 0xFFFFFF;

// Scintilla's commands for moving the caret and extending the selection: the whole key map the
// editor keeps. Everything that edits is ours.
struct key_binding {
    int key;
    int modifiers;
    int command;
};

constexpr int shift = QsciScintillaBase::SCMOD_SHIFT;
constexpr int ctrl = QsciScintillaBase::SCMOD_CTRL;

using base = QsciScintillaBase;
constexpr key_binding navigation_keys[] = {
    {base::SCK_LEFT, 0, base::SCI_CHARLEFT},
    {base::SCK_LEFT, shift, base::SCI_CHARLEFTEXTEND},
    {base::SCK_LEFT, ctrl, base::SCI_WORDLEFT},
    {base::SCK_LEFT, ctrl | shift, base::SCI_WORDLEFTEXTEND},
    {base::SCK_RIGHT, 0, base::SCI_CHARRIGHT},
    {base::SCK_RIGHT, shift, base::SCI_CHARRIGHTEXTEND},
    {base::SCK_RIGHT, ctrl, base::SCI_WORDRIGHT},
    {base::SCK_RIGHT, ctrl | shift, base::SCI_WORDRIGHTEXTEND},
    {base::SCK_UP, 0, base::SCI_LINEUP},
    {base::SCK_UP, shift, base::SCI_LINEUPEXTEND},
    {base::SCK_UP, ctrl, base::SCI_LINESCROLLUP},
    {base::SCK_DOWN, 0, base::SCI_LINEDOWN},
    {base::SCK_DOWN, shift, base::SCI_LINEDOWNEXTEND},
    {base::SCK_DOWN, ctrl, base::SCI_LINESCROLLDOWN},
    {base::SCK_HOME, 0, base::SCI_HOME},
    {base::SCK_HOME, shift, base::SCI_HOMEEXTEND},
    {base::SCK_HOME, ctrl, base::SCI_DOCUMENTSTART},
    {base::SCK_HOME, ctrl | shift, base::SCI_DOCUMENTSTARTEXTEND},
    {base::SCK_END, 0, base::SCI_LINEEND},
    {base::SCK_END, shift, base::SCI_LINEENDEXTEND},
    {base::SCK_END, ctrl, base::SCI_DOCUMENTEND},
    {base::SCK_END, ctrl | shift, base::SCI_DOCUMENTENDEXTEND},
    {base::SCK_PRIOR, 0, base::SCI_PAGEUP},
    {base::SCK_PRIOR, shift, base::SCI_PAGEUPEXTEND},
    {base::SCK_NEXT, 0, base::SCI_PAGEDOWN},
    {base::SCK_NEXT, shift, base::SCI_PAGEDOWNEXTEND},
    {'A', ctrl, base::SCI_SELECTALL},
};

bool is_navigation(int qt_key) {
    switch (qt_key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// What a key types, if it types: Enter, Tab and Backspace their control characters, whatever the
// modifiers; Space a space, also with Ctrl (the system's key handling expects Ctrl+Space to type
// one, while X11 gives it no text); other keys their printable text, unless Ctrl or Alt is held:
// those are commands.
std::optional<std::string> typed_by(const QKeyEvent& event) {
    Qt::KeyboardModifiers mods = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab: case Qt::Key_Backtab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Space: return mods & Qt::AltModifier ? std::nullopt : std::optional<std::string>(" ");
    default: break;
    }
    QString text = event.text();
    if (text.isEmpty() || (mods & (Qt::AltModifier | Qt::ControlModifier))) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); }))
        return std::nullopt;
    return text.toUtf8().toStdString();
}

editor_key key_of(const QKeyEvent& event) {
    return {key_code_from_qt(event.key(), event.modifiers().testFlag(Qt::KeypadModifier)),
            shift_mask_from_qt(event.modifiers())};
}

}  // namespace

code_editor::code_editor(QWidget* parent) : QsciScintilla(parent) {
    send(SCI_SETCODEPAGE, SC_CP_UTF8);
    send(SCI_SETEOLMODE, SC_EOL_CRLF);
    send(SCI_SETWRAPMODE, SC_WRAP_NONE);
    send(SCI_SETLEXER, SCLEX_CONTAINER);
    send(SCI_SETUNDOCOLLECTION, 0);
    send(SCI_EMPTYUNDOBUFFER);
    send(SCI_USEPOPUP, 0);
    send(SCI_SETSCROLLWIDTH, 1);
    send(SCI_SETSCROLLWIDTHTRACKING, 1);
    // Each shown line keeps its own layout: with one kept for all, drawing the line after a long
    // one dropped the long line's layout, and the next key on it laid it out again whole.
    send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    send(SCI_SETMARGINLEFT, 0, 4);
    for (unsigned long margin = 0; margin < 5; ++margin) send(SCI_SETMARGINWIDTHN, margin, 0);
    setAcceptDrops(false);  // Qt then hands no drag events to the control at all
    // Code reads left to right in every language: a right-to-left window would draw it mirrored.
    setLayoutDirection(Qt::LeftToRight);
    viewport()->setAcceptDrops(false);

    send(SCI_INDICSETSTYLE, background_indicator, INDIC_FULLBOX);
    send(SCI_INDICSETFLAGS, background_indicator, 1);  // SC_INDICFLAG_VALUEFORE
    send(SCI_INDICSETUNDER, background_indicator, 1);
    send(SCI_INDICSETALPHA, background_indicator, 255);
    send(SCI_INDICSETOUTLINEALPHA, background_indicator, 255);

    set_up_looks();
    set_up_keys();

    // The caret rests once neither it nor the text has moved for a moment.
    rest_timer_.setSingleShot(true);
    rest_timer_.setInterval(rest_pause_milliseconds);
    connect(&rest_timer_, &QTimer::timeout, this, [this] { count_on_while_resting(); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & SC_UPDATE_CONTENT) rest_follows_change_ = true;
        if (updated & (SC_UPDATE_CONTENT | SC_UPDATE_SELECTION))
            rest_timer_.start(rest_follows_change_ ? rest_pause_after_change_milliseconds : rest_pause_milliseconds);
    });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int drawn_to) { style_shown_text(drawn_to); });
    // Changes made behind our back still reach the listeners; our own edits report themselves
    // once they are complete.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int, int, int, int, int, int) {
                if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) keep_count_before(static_cast<std::size_t>(position));
                if (!(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))) return;
                const auto at = static_cast<std::size_t>(position);
                const auto bytes = static_cast<std::size_t>(length);
                if (type & SC_MOD_DELETETEXT)
                    brackets_.deleted(at, bytes);
                else if (text)
                    brackets_.inserted(at, {text, bytes});
                else
                    brackets_.forget();
                if (counted_ && at < counted_->position) counted_.reset();
                if (rest_counted_ && at < rest_counted_->position) rest_counted_.reset();
                if (!in_own_edit_) text_changed();
            });
}

long code_editor::send(unsigned int message, unsigned long w, long l) const {
    return SendScintilla(message, w, l);
}

namespace {

// The system's fixed-pitch font; where the platform answers with a proportional one (the
// offscreen platform knows no font aliases), the first fixed-pitch family installed. Code reads
// best in columns, and the control lays out printable ASCII in a fixed-pitch font without
// measuring it, which keeps typing on a minified page's one long line fast.
QFont fixed_pitch_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch()) return font;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family)) continue;
        font.setFamily(family);
        if (QFontInfo(font).fixedPitch()) break;
    }
    return font;
}

// Characters that change the order in which the text is drawn or take no room at all: drawn as
// they are, an override shows the markup after it reversed and a zero-width character hides
// between two others, so the code view would show one thing while the page holds another. Each
// is drawn as a marked abbreviation in its place, and the text around it keeps its order.
constexpr std::pair<const char*, const char*> invisible_character_marks[] = {
    {"\u061C", "ALM"},  {"\u200B", "ZWSP"}, {"\u200C", "ZWNJ"}, {"\u200D", "ZWJ"},  {"\u200E", "LRM"},
    {"\u200F", "RLM"},  {"\u2028", "LS"},   {"\u2029", "PS"},   {"\u202A", "LRE"},  {"\u202B", "RLE"},
    {"\u202C", "PDF"},  {"\u202D", "LRO"},  {"\u202E", "RLO"},  {"\u2060", "WJ"},   {"\u2066", "LRI"},
    {"\u2067", "RLI"},  {"\u2068", "FSI"},  {"\u2069", "PDI"},  {"\uFEFF", "ZWNBSP"},
};

}  // namespace

void code_editor::set_up_looks() {
    // Markup reads left to right whatever the desktop's language.
    setLayoutDirection(Qt::LeftToRight);
    for (const auto& [character, mark] : invisible_character_marks) SendScintilla(SCI_SETREPRESENTATION, character, mark);
    const QFont font = fixed_pitch_font();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, font.family().toUtf8().constData());
    send(SCI_STYLESETSIZE, STYLE_DEFAULT, font.pointSize() > 0 ? font.pointSize() : 10);
    send(SCI_STYLESETFORE, STYLE_DEFAULT, 0x000000);
    send(SCI_STYLESETBACK, STYLE_DEFAULT, 0xFFFFFF);
    send(SCI_STYLECLEARALL);
}

void code_editor::set_paper(colour_value color) {
    const long back = static_cast<long>(color & 0xFFFFFF);
    send(SCI_STYLESETBACK, STYLE_DEFAULT, back);
    for (int style = 0; style <= STYLE_MAX; ++style)
        if (style < STYLE_DEFAULT || style > STYLE_LASTPREDEFINED) send(SCI_STYLESETBACK, style, back);
}

colour_value code_editor::paper() const { return static_cast<colour_value>(send(SCI_STYLEGETBACK, STYLE_DEFAULT)); }

void code_editor::set_up_keys() {
    // A key bound in the control's command set would be claimed before the window's shortcuts
    // see it, so Ctrl+C and the like could never reach the Edit menu.
    standardCommands()->clearKeys();
    standardCommands()->clearAlternateKeys();
    send(SCI_CLEARALLCMDKEYS);
    for (const key_binding& b : navigation_keys)
        send(SCI_ASSIGNCMDKEY, static_cast<unsigned long>(b.key | (b.modifiers << 16)), b.command);
}

// editor

std::string_view code_editor::text() const {
    auto bytes = reinterpret_cast<const char*>(static_cast<std::intptr_t>(send(SCI_GETCHARACTERPOINTER)));
    return {bytes, length()};
}

std::string_view code_editor::bytes_in(text_range range) const {
    range = cut_to_text(range);
    if (range.length == 0) return {};
    auto bytes = reinterpret_cast<const char*>(
        static_cast<std::intptr_t>(send(SCI_GETRANGEPOINTER, range.start, static_cast<long>(range.length))));
    return {bytes, range.length};
}

std::size_t code_editor::length() const { return static_cast<std::size_t>(send(SCI_GETLENGTH)); }

text_range code_editor::selection() const {
    auto start = static_cast<std::size_t>(send(SCI_GETSELECTIONSTART));
    auto end = static_cast<std::size_t>(send(SCI_GETSELECTIONEND));
    return {start, end - start};
}

std::vector<style_number> code_editor::read_styles(text_range range) const {
    // Scintilla hands text and styles interleaved, byte then style, with two closing zeros. They
    // come through a buffer of a few pages, piece by piece: one as large as the range would be
    // twice its size in fresh memory, which costs more to map than to fill.
    constexpr std::size_t piece = std::size_t{1} << 15;
    std::vector<char> cells(2 * std::min(range.length, piece) + 2);
    std::vector<style_number> styles(range.length);
    for (std::size_t done = 0; done < range.length;) {
        const std::size_t count = std::min(piece, range.length - done);
        SendScintilla(SCI_GETSTYLEDTEXT, static_cast<long>(range.start + done),
                      static_cast<long>(range.start + done + count), cells.data());
        for (std::size_t i = 0; i < count; ++i) styles[done + i] = static_cast<style_number>(cells[2 * i + 1]);
        done += count;
    }
    return styles;
}

void code_editor::fill_styles(text_range range, style_number style) {
    send(SCI_STARTSTYLING, range.start, 0);
    send(SCI_SETSTYLING, range.length, style);
    deferred_styles_changed();
}

void code_editor::set_styles(std::size_t position, std::span<const style_number> styles) {
    if (styles.empty()) return;
    send(SCI_STARTSTYLING, position, 0);
    SendScintilla(SCI_SETSTYLINGEX, styles.size(), reinterpret_cast<const char*>(styles.data()));
    deferred_styles_changed();
}

// Scintilla asks for the styles of text it is about to draw beyond the point it counts as styled
// (SCN_STYLENEEDED): that point is kept at the first deferred byte, so text with deferred styles
// is styled before it is ever drawn, and text before it costs nothing.
void code_editor::deferred_styles_changed() { send(SCI_STARTSTYLING, first_deferred(), 0); }

void code_editor::style_shown_text(int drawn_to) {
    const std::size_t top = line_start(first_visible_line());
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(drawn_to, 0)), length());
    const std::size_t start = std::min(top, end);
    style_deferred({start, end - start});
    deferred_styles_changed();
}

void code_editor::set_look(style_number style, const text_look& look) {
    send(SCI_STYLESETFORE, style, static_cast<long>(look.color & 0xFFFFFF));
    send(SCI_STYLESETBOLD, style, look.bold);
    send(SCI_STYLESETITALIC, style, look.italic);
    send(SCI_STYLESETUNDERLINE, style, look.underline);
}

text_look code_editor::look(style_number style) const {
    return {static_cast<colour_value>(send(SCI_STYLEGETFORE, style)), send(SCI_STYLEGETBOLD, style) != 0,
            send(SCI_STYLEGETITALIC, style) != 0, send(SCI_STYLEGETUNDERLINE, style) != 0};
}

std::size_t code_editor::line_count() const { return static_cast<std::size_t>(send(SCI_GETLINECOUNT)); }

std::size_t code_editor::line_from_position(std::size_t position) const {
    return static_cast<std::size_t>(send(SCI_LINEFROMPOSITION, std::min(position, length())));
}

std::size_t code_editor::line_start(std::size_t line) const {
    return static_cast<std::size_t>(send(SCI_POSITIONFROMLINE, line));
}

std::size_t code_editor::line_end(std::size_t line) const {
    return static_cast<std::size_t>(send(SCI_GETLINEENDPOSITION, line));
}

std::size_t code_editor::characters_before(std::size_t position) const {
    position = std::min(position, length());
    const std::size_t start = line_start(line_from_position(position));
    // From the nearest count before the position, or back from a kept one after it when that is
    // nearer still.
    character_count count = kept_count_before(start, position);
    const character_count* after = nullptr;
    for (const std::optional<character_count>* kept : kept_counts())
        if (*kept && (*kept)->line_start == start && (*kept)->position > position &&
            (!after || (*kept)->position < after->position))
            after = &**kept;
    if (after && after->position - position < position - count.position)
        count = counted_back_to(*after, position).value_or(count);
    if (count.position < position) {
        const std::string_view ahead = bytes_in({count.position, position - count.position});
        count.characters += utf8_count(ahead, ahead.size());
        count.position = position;
    }
    if (ends_whole_character(count)) counted_ = count;
    return count.characters;
}

// The count `from` taken back to `position` a character at a time, for a caret that moved back
// from it (Left at the end of a line of megabytes); nothing when `position` is inside a character.
std::optional<code_editor::character_count> code_editor::counted_back_to(const character_count& from,
                                                                         std::size_t position) const {
    const std::size_t first = std::max(from.line_start, position - std::min<std::size_t>(position, 4));
    const std::string_view stretch = bytes_in({first, from.position - first});
    character_count count = from;
    std::size_t at = stretch.size();
    while (first + at > position) {
        at = utf8_previous(stretch, at);
        --count.characters;
    }
    if (first + at != position) return std::nullopt;
    count.position = position;
    return count;
}

std::size_t code_editor::last_tag_bracket_before(std::size_t before, std::size_t floor) const {
    before = std::min(before, length());
    const auto read = [this](std::size_t to, std::size_t from) { return editor::last_tag_bracket_before(to, from); };
    return floor == 0 ? brackets_.bracket_before(before, read) : read(before, floor);
}

std::array<const std::optional<code_editor::character_count>*, 2> code_editor::kept_counts() const {
    return {&counted_, &rest_counted_};
}

code_editor::character_count code_editor::kept_count_before(std::size_t start, std::size_t position) const {
    character_count count{start, start, 0};
    for (const std::optional<character_count>* kept : kept_counts())
        if (*kept && (*kept)->line_start == start && (*kept)->position > count.position && (*kept)->position <= position)
            count = **kept;
    return count;
}

text_range code_editor::caret_line() const {
    const std::size_t line = line_from_position(static_cast<std::size_t>(send(SCI_GETCURRENTPOS)));
    const std::size_t start = line_start(line);
    return {start, line_end(line) - start};
}

void code_editor::count_on_while_resting() {
    rest_follows_change_ = false;
    const text_range line = caret_line();
    if (line.length < rest_counted_line_bytes) return;
    const std::size_t start = line.start;
    const std::size_t end = line.end();
    character_count count = kept_count_before(start, end);
    if (count.position < end) {
        std::string_view piece = bytes_in({count.position, std::min(end - count.position, rest_count_piece_bytes)});
        // A piece short of the end stops before the character it may cut.
        if (count.position + piece.size() < end) piece = piece.substr(0, utf8_previous(piece, piece.size()));
        count.characters += utf8_count(piece, piece.size());
        count.position += piece.size();
        if (piece.empty() || !ends_whole_character(count)) return;
        // A screen reader is told the caret's offset in characters, which the control counts from
        // the line's start and the last counts it kept: it keeps this one too.
        if (QAccessible::isActive()) send(SCI_COUNTCHARACTERS, start, static_cast<long>(count.position));
    }
    rest_counted_ = count;
    if (count.position < end) rest_timer_.start(0);
}

bool code_editor::resting_count_done() const {
    const text_range line = caret_line();
    return line.length < rest_counted_line_bytes ||
           (rest_counted_ && rest_counted_->line_start == line.start && rest_counted_->position == line.end());
}

// Whether the count ends after a whole character (ASCII or a valid sequence), which no byte added
// after it can join to another: only such a count is kept.
bool code_editor::ends_whole_character(const character_count& count) const {
    const std::size_t from = count.position - std::min<std::size_t>(count.position - count.line_start, 4);
    const std::string_view ending = bytes_in({from, count.position - from});
    if (ending.empty()) return false;
    const std::size_t last = utf8_previous(ending, ending.size());
    return utf8_sequence_length(ending, last) == ending.size() - last &&
           (ending.size() - last > 1 || static_cast<unsigned char>(ending[last]) < 0x80);
}

// Before an edit behind the kept count, the count goes back to the edit, which the text before it
// keeps right: BackSpace at the end of a line of megabytes then counts one character, not the line.
void code_editor::keep_count_before(std::size_t position) const {
    if (!counted_ || position >= counted_->position) return;
    if (position >= counted_->line_start)
        characters_before(position);
    else
        counted_.reset();
}

void code_editor::forget_kept_counts() {
    counted_.reset();
    rest_counted_.reset();
    brackets_.forget();
}

std::size_t code_editor::first_visible_line() const {
    return static_cast<std::size_t>(send(SCI_GETFIRSTVISIBLELINE));
}

void code_editor::set_first_visible_line(std::size_t line) { send(SCI_SETFIRSTVISIBLELINE, line); }

int code_editor::view_height() const { return height(); }

// Every line has the height of the tallest style, whichever line is asked about.
int code_editor::line_height() const { return static_cast<int>(send(SCI_TEXTHEIGHT, 0)); }

void code_editor::set_range_background(text_range range, colour_value color) {
    range = cut_to_text(range);
    send(SCI_SETINDICATORCURRENT, background_indicator);
    send(SCI_SETINDICATORVALUE, static_cast<unsigned long>(indicator_value_bit | (color & indicator_colour_mask)));
    send(SCI_INDICATORFILLRANGE, range.start, static_cast<long>(range.length));
}

void code_editor::clear_range_background(text_range range) {
    range = cut_to_text(range);
    send(SCI_SETINDICATORCURRENT, background_indicator);
    send(SCI_INDICATORCLEARRANGE, range.start, static_cast<long>(range.length));
}

std::optional<colour_value> code_editor::range_background_at(std::size_t position) const {
    if (position >= length()) return std::nullopt;
    long value = send(SCI_INDICATORVALUEAT, background_indicator, static_cast<long>(position));
    if (value == 0) return std::nullopt;
    return static_cast<colour_value>(value & indicator_colour_mask);
}

QPoint code_editor::caret_point() const {
    long caret = send(SCI_GETCURRENTPOS);
    return {static_cast<int>(send(SCI_POINTXFROMPOSITION, 0, caret)),
            static_cast<int>(send(SCI_POINTYFROMPOSITION, 0, caret))};
}

void code_editor::select(text_range range) {
    send(SCI_SETSEL, range.start, static_cast<long>(range.end()));
    send(SCI_CHOOSECARETX);  // Up and Down keep this column
}

// While a page goes out and another comes in whole, the control tells no one of their text (nothing
// else changes meanwhile): with a screen reader on, its accessibility layer turns every text it is
// told of into a copy in UTF-16 for an event, a pass over both pages that no one reads (a screen
// reader reads the page where the caret is, when it asks).
class code_editor::untold_page {
public:
    explicit untold_page(code_editor& editor) : editor_(editor), told_(editor.send(SCI_GETMODEVENTMASK)) {
        editor.forget_kept_counts();
        editor.send(SCI_SETMODEVENTMASK, 0UL);
    }
    ~untold_page() { editor_.send(SCI_SETMODEVENTMASK, static_cast<unsigned long>(told_)); }
    untold_page(const untold_page&) = delete;
    untold_page& operator=(const untold_page&) = delete;

private:
    code_editor& editor_;
    long told_;
};

void code_editor::replace_range(text_range range, std::string_view text) {
    in_own_edit_ = true;
    std::optional<untold_page> untold;
    if (range.start == 0 && range.length > 0 && range.length >= length()) untold.emplace(*this);
    send(SCI_SETTARGETRANGE, range.start, static_cast<long>(range.end()));
    SendScintilla(SCI_REPLACETARGET, text.size(), text.empty() ? "" : text.data());
    untold.reset();
    in_own_edit_ = false;
    send(SCI_SETINDICATORCURRENT, background_indicator);
    send(SCI_INDICATORCLEARRANGE, range.start, static_cast<long>(text.size()));
}

// The text goes in by pieces of about a megabyte, each ending after a line feed (or where the text
// does): QScintilla copies every insertion for its modification signal, and a megabyte's copy is
// cheap where a page-sized one costs as much as the insertion itself. Room for the whole is made
// first, or Scintilla would enlarge (and copy) its buffers piece by piece; it enlarges a buffer
// whose free room is not larger than an insertion, and its text pointer wants two bytes of room at
// the end, so the room made is the text and a few pages.
void code_editor::take_range(text_range range, std::string& text) {
    constexpr std::size_t piece = std::size_t{1} << 20;
    in_own_edit_ = true;
    std::optional<untold_page> untold(std::in_place, *this);
    send(SCI_SETTARGETRANGE, range.start, static_cast<long>(range.end()));
    SendScintilla(SCI_REPLACETARGET, 0UL, "");
    send(SCI_ALLOCATE, static_cast<unsigned long>(length() + text.size() + 4096));
    std::size_t at = range.start;
    for (std::size_t done = 0; done < text.size();) {
        std::size_t end = std::min(text.size(), done + piece);
        if (end < text.size()) {
            const void* feed = memrchr(text.data() + done, '\n', end - done);
            if (feed) end = static_cast<const char*>(feed) - text.data() + 1;
        }
        send(SCI_SETTARGETRANGE, at, at);
        SendScintilla(SCI_REPLACETARGET, end - done, text.data() + done);
        at += end - done;
        done = end;
    }
    untold.reset();
    in_own_edit_ = false;
    send(SCI_SETINDICATORCURRENT, background_indicator);
    send(SCI_INDICATORCLEARRANGE, range.start, static_cast<long>(text.size()));
    text = std::string();
}

void code_editor::text_changed() {
    if (key_depth_ > 0) {
        changed_in_key_ = true;
    } else {
        notify_changed();
    }
}

void code_editor::replaceForAccessibility(int start, int end, const QByteArray& text) {
    const text_range range{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
    // A screen reader is heard while a search reads the text too: its edit waits for the search's
    // end, as the other changes that come from no key do.
    readers().after_reading([this, range, bytes = text.toStdString()] {
        begin_key();
        if (range.length == 0) {
            replace_in_place(range, bytes);
        } else {
            set_selection(range);
            replace_selection(bytes);
        }
        end_key();
    });
}

// Key pipeline

void code_editor::add_key_down_handler(std::function<void(editor_key&)> handler) {
    key_down_handlers_.push_back(std::move(handler));
}
void code_editor::add_key_press_handler(std::function<void(editor_char&)> handler) {
    key_press_handlers_.push_back(std::move(handler));
}
void code_editor::add_key_up_handler(std::function<void(const editor_key&)> handler) {
    key_up_handlers_.push_back(std::move(handler));
}
void code_editor::add_mouse_up_handler(std::function<void()> handler) { mouse_up_handlers_.push_back(std::move(handler)); }
void code_editor::add_got_focus_handler(std::function<void()> handler) {
    got_focus_handlers_.push_back(std::move(handler));
}

void code_editor::add_key_start_handler(std::function<void()> handler) {
    key_start_handlers_.push_back(std::move(handler));
}
void code_editor::add_key_end_handler(std::function<void()> handler) { key_end_handlers_.push_back(std::move(handler)); }

void code_editor::begin_key() {
    if (key_depth_++ == 0)
        for (auto& handler : key_start_handlers_) handler();
}

void code_editor::end_key() {
    if (--key_depth_ > 0) return;
    for (auto& handler : key_end_handlers_) handler();
    if (changed_in_key_) {
        changed_in_key_ = false;
        notify_changed();
    }
}

bool code_editor::press(editor_char& typed) {
    for (auto& handler : key_press_handlers_) handler(typed);
    return !typed.swallowed && !typed.text.empty();
}

void code_editor::type(const std::string& text) {
    if (text == "\b") {
        delete_character(true);
    } else if (text == "\r") {
        replace_selection("\r\n");
    } else {
        replace_selection(text);
    }
}

void code_editor::delete_character(bool before_caret) {
    text_range s = selection();
    if (s.length == 0) {
        // Scintilla steps over a whole UTF-8 sequence, and over CR LF as one.
        auto other = static_cast<std::size_t>(send(before_caret ? SCI_POSITIONBEFORE : SCI_POSITIONAFTER, s.start));
        if (other == s.start) return;
        set_selection(before_caret ? text_range{other, s.start - other} : text_range{s.start, other - s.start});
    }
    replace_selection("");
}

void code_editor::keyPressEvent(QKeyEvent* event) {
    editor_key key = key_of(*event);
    std::optional<std::string> typed_text = typed_by(*event);
    begin_key();
    for (auto& handler : key_down_handlers_) handler(key);
    bool typed_passes = false;
    editor_char typed;
    if (typed_text) {
        typed.text = *typed_text;
        typed_passes = press(typed);
    }
    bool used = true;
    if (!key.swallowed) {
        if (typed_text) {
            if (typed_passes) type(typed.text);
        } else if (event->key() == Qt::Key_Delete) {
            delete_character(false);
        } else if (is_navigation(event->key()) || (event->key() == Qt::Key_A && key.shift == shift_mask::control)) {
            forget_typing_style();
            QsciScintilla::keyPressEvent(event);
        } else {
            used = false;
        }
    }
    end_key();
    event->setAccepted(used);
}

void code_editor::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    editor_key key = key_of(*event);
    for (auto& handler : key_up_handlers_) handler(key);
    event->accept();
}

void code_editor::inputMethodEvent(QInputMethodEvent* event) {
    // Composition in progress is not shown: Scintilla would put it into the text, which must
    // change only through our own paths. The committed text is typed like a key's.
    if (!event->commitString().isEmpty()) {
        editor_char typed{event->commitString().toUtf8().toStdString()};
        begin_key();
        if (press(typed)) type(typed.text);
        end_key();
    }
    event->accept();
}

void code_editor::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {  // no paste of the X11 selection
        event->accept();
        return;
    }
    forget_typing_style();
    if (event->button() != Qt::LeftButton || event->modifiers().testFlag(Qt::ShiftModifier)) {
        QsciScintilla::mousePressEvent(event);
        return;
    }
    // A press inside the selection would start dragging the selected text, and Ctrl would start
    // a rectangular selection; both would let Scintilla edit the text itself. Start from an
    // empty selection and without Ctrl, so the press only places the caret or starts selecting.
    send(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(send(SCI_GETCURRENTPOS)));
    QMouseEvent plain(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers() & ~Qt::ControlModifier,
                      event->pointingDevice());
    QsciScintilla::mousePressEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void code_editor::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    for (auto& handler : mouse_up_handlers_) handler();
}

void code_editor::focusInEvent(QFocusEvent* event) {
    QsciScintilla::focusInEvent(event);
    for (auto& handler : got_focus_handlers_) handler();
}

void code_editor::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace dravik
