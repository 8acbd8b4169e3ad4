/*
 * Shows the filled rows as Qt controls and carries what the user types or chooses back into the
 * tag they came from. A fill goes from the text into model_, and show_model puts model_ on screen
 * with the help of shown_, the copy shown last. Leaving a cell, pressing Enter in it or using its
 * chooser leads to write_back. Between fills the edit listener updates the shared followed_
 * record, and write_back takes the tag's place from there before it writes.
 */
#include "inspector/ui/property_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

#include "inspector/property_navigation.h"
#include "inspector/property_write_back.h"
#include "platform/key_codes.h"
#include "platform/ui/qt_colour.h"
#include "shared/colour_codes.h"
#include "shared/document_paths.h"
#include "shared/markup_scan.h"
#include "shared/scoped_switch.h"
#include "shared/ui/readable_colours.h"
#include "shell/ui/design_geometry.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// panel_colour goes to the surface, the labels and freshly filled list cells, focus_colour to the
// label and cell in focus, rest_colour to a cell that has been left.
const QColor panel_colour(0xFB, 0xFA, 0xE8);
const QColor focus_colour(0xFE, 0x52, 0x3F);
const QColor rest_colour(Qt::white);

// Which cell a widget belongs to: 2 × row, plus 1 for the list cell.
constexpr const char* cell_property = "dravik_property_cell";

void paint(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    if (palette.color(QPalette::Base) == colour && palette.color(QPalette::Window) == colour &&
        control.autoFillBackground())
        return;
    // Line edits draw their ground from Base, labels and plain widgets from Window, push buttons
    // from Button, so setting all three lets one function serve each kind of control here.
    set_background_role(palette, QPalette::Base, colour);
    set_background_role(palette, QPalette::Window, colour);
    set_background_role(palette, QPalette::Button, colour);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void place_at(QWidget& control, int left, int top, int width) {
    const QRect wanted(left, top, width, property_row_height);
    if (control.geometry() != wanted) control.setGeometry(wanted);
}

// A long attribute name takes a smaller font rather than running under the label's border.
void fit_caption(QLabel& label, const QString& caption, const QFont& panel_font) {
    // Starts from the panel's font and not the label's own, so a short caption that follows a long
    // one gets the full size back. From 8.25 points the steps are 7.75, 7.25, 6.75, 6.25 and 5.75,
    // where the loop ends even if the caption is still too wide.
    QFont font = panel_font;
    // Needs the label's final width, which build_rows has set before a caption arrives: 81 pixels,
    // which with a frame of one pixel leaves 81 - 2 - 6 = 73.
    const int room = label.width() - 2 * label.frameWidth() - 6;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (label.font() != font) label.setFont(font);
    label.setText(caption);
}

// isHidden tells whether the control itself was hidden, not whether it can be seen now. The test
// therefore also holds while the tab or the window around it is not on screen.
void show_if_hidden(QWidget& control) {
    if (control.isHidden()) control.show();
}

void hide_if_shown(QWidget& control) {
    if (!control.isHidden()) control.hide();
}

}  // namespace

property_panel::property_panel(QWidget* parent, property_panel_services services)
    : QTabWidget(parent),
      services_(std::move(services)),
      frmpicprop_(nullptr),
      picprop_(nullptr),
      vscrollprop_(nullptr),
      refresh_(nullptr) {
    setObjectName(QStringLiteral("proptab"));
    auto* all = new QWidget;
    addTab(all, services_.pictures("AUTOC_PROP"), QStringLiteral("All"));
    addTab(new QWidget, QString());
    addTab(new QWidget, services_.pictures("AUTOC_EVENTS"), QString());
    // The two tabs without a caption are read by what they show: the second nothing, the third
    // the picture of event attributes.
    tabBar()->setAccessibleTabName(1, QStringLiteral("Empty page"));
    tabBar()->setAccessibleTabName(2, QStringLiteral("Events"));

    frmpicprop_ = new QWidget(all);
    frmpicprop_->setObjectName(QStringLiteral("frmpicprop"));
    picprop_ = new QWidget(frmpicprop_);
    picprop_->setObjectName(QStringLiteral("picprop"));
    paint(*picprop_, panel_colour);
    // Set before build_rows, so that the rows' controls are created under a surface that has this
    // font; show_row also measures the captions with it.
    QFont font = picprop_->font();
    font.setPointSizeF(8.25);
    picprop_->setFont(font);
    vscrollprop_ = new QScrollBar(Qt::Vertical, all);
    vscrollprop_->setObjectName(QStringLiteral("vscrollprop"));
    vscrollprop_->setRange(0, 0);
    refresh_ = new QPushButton(QStringLiteral("Refresh"), all);
    refresh_->setObjectName(QStringLiteral("cmd_refresh_prop_panel"));
    refresh_->hide();
    build_rows();
    place(scale_layout(design_layout(), {1, 1}));

    connect(vscrollprop_, &QScrollBar::valueChanged, this, [this](int value) { scroll_to(value); });
    connect(refresh_, &QPushButton::clicked, this, [this] { cmd_refresh_prop_panel_Click(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focus_moved(old, now); });
    // The panel's own write-back edits the tag it follows; every other edit is followed.
    services_.text.add_edit_listener([followed = followed_, writing = writing_](const text_edit& edit) {
        // Works on its own copies of the two pointers, not through the panel, so an edit that
        // arrives here uses no member of this object.
        if (!*writing) follow_edit(*followed, edit);
    });
}

property_panel::~property_panel() = default;

// Creates the controls of all slots once. Later fills move, change, show or hide them and create
// none, so object names, cell marks and connections stay valid for the panel's life.
void property_panel::build_rows() {
    for (int r = 0; r < property_row_count; ++r) {
        row_controls& row = rows_[static_cast<std::size_t>(r)];
        const QString number = QString::number(r);
        row.label = plain_text(new QLabel(picprop_));
        row.label->setObjectName(QStringLiteral("proplbl_") + number);
        row.label->setFrameShape(QFrame::Box);
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        paint(*row.label, panel_colour);
        place_at(*row.label, 0, 0, property_cell_left + 1);

        row.text = new QLineEdit(picprop_);
        row.text->setObjectName(QStringLiteral("proptxt_") + number);
        row.text->setProperty(cell_property, 2 * r);
        row.text->setTextMargins(0, 0, 0, 0);
        paint(*row.text, rest_colour);
        row.text->installEventFilter(this);

        row.list = new QComboBox(picprop_);
        row.list->setObjectName(QStringLiteral("propcmb_") + number);
        row.list->setProperty(cell_property, 2 * r + 1);
        row.list->setEditable(true);
        // Typed text is a value for the tag, never a new item of the list.
        row.list->setInsertPolicy(QComboBox::NoInsert);
        // The filter sits on the combo because the line edit inside an editable combo hands its
        // focus to the combo, which then receives the keys.
        row.list->installEventFilter(this);

        row.chooser = new QPushButton(picprop_);
        row.chooser->setObjectName(QStringLiteral("prop_cmd_") + number);
        // r is captured by value, so each button keeps its own row number after the loop has moved
        // on.
        connect(row.chooser, &QPushButton::clicked, this, [this, r] { choose(r); });
        // Without an explicit hide, child controls would appear together with their parent, before
        // a fill has given them a row.
        for (QWidget* control : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.text),
                                 static_cast<QWidget*>(row.list), static_cast<QWidget*>(row.chooser)})
            control->hide();
    }
}

void property_panel::place(const main_window_layout& places) {
    setGeometry(on_surface(places.proptab));
    const int bar = tabBar()->sizeHint().height();
    const QRect window = to_pixels(places.frmpicprop);
    const QRect scroll = to_pixels(places.vscrollprop);
    // The window lies on a tab page, whose coordinates begin below the tab bar, so the bar's
    // height comes off the top. With a panel height of 300, a bar of 25 and a design top of 45,
    // top is 20 and room is 300 - 25 - 20 - 4 = 251.
    const int top = std::max(0, window.top() - bar);
    const int room = std::max(0, height() - bar - top - 4);
    const int window_height = std::min(window.height(), room);
    frmpicprop_->setGeometry(window.left(), top, window.width(), window_height);
    vscrollprop_->setGeometry(scroll.left(), top, scroll.width(), window_height);
    refresh_->setGeometry(to_pixels({2280, 0, 855, 315}));
    // Keeps the current scroll offset in y, and makes the surface at least as tall as the window
    // so that its colour fills it.
    picprop_->setGeometry(0, picprop_->y(), window.width(), std::max(picprop_->height(), window_height));
}

void property_panel::restore_look() {
    refresh_->hide();
    paint(*picprop_, panel_colour);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const property_row& row = shown_.rows[r];
        paint(*rows_[r].label, panel_colour);
        // Goes by shown_, the rows on screen, and keeps a chooser only where a shown row has one.
        // Before the first showing no row qualifies.
        if (!shown_once_ || !row.shown || row.chooser == property_chooser::none) rows_[r].chooser->hide();
    }
}

// place gives the scroll bar and the rows' window the same height, so the bar can answer for the
// window. Changing one alone would make fills and row navigation count with a wrong height.
int property_panel::visible_height() const { return vscrollprop_->height(); }

void property_panel::fill_properties_panel() {
    if (detached_) return;
    // Noted before the fill and compared after it, so that the user's selection is set again only
    // when it has moved.
    const text_range selection = services_.text.selection();
    try {
        const std::int32_t position = services_.switches.property_tag_position;
        fill_property_rows(model_, services_.state, services_.lists, editor_text_mirror(services_.text),
                           services_.dictionary, position, visible_height());
        // Must follow the fill: it reads the tag_start and the shown marks the fill has just set.
        follow_filled_tag(position);
        show_model();
    } catch (const std::exception&) {
        services_.asker.show("ERROR FILL PROP", message_icon::none);
        return;
    }
    if (services_.text.selection() != selection) services_.text.set_selection(selection);
}

void property_panel::follow_filled_tag(std::int32_t position) {
    const std::string_view text = services_.text.text();
    const bool shown = std::any_of(model_.rows.begin(), model_.rows.end(), [](const property_row& r) { return r.shown; });
    // Without a position, a shown row or a tag start inside the text there is no tag to follow,
    // and the record goes back to its defaults.
    if (position <= 0 || !shown || model_.tag_start >= text.size()) {
        *followed_ = followed_tag{};
        return;
    }
    // The followed range is half open, ending one past the ">". For "ab<p id=1>cd" the "<" is at 2
    // and the ">" at 9, so it runs from 2 to 10; a tag without ">" runs to the end of the text.
    const std::size_t gt = tag_close_outside_quotes(text, model_.tag_start);
    *followed_ = {model_.tag_start, gt == no_index ? text.size() : gt + 1, static_cast<std::size_t>(position), false};
}

void property_panel::empty() {
    services_.switches.property_tag_position = 0;
    for (property_row& row : model_.rows) row.shown = false;
    // With -1 show_model stops after the rows, so the surface's size and the scroll bar stay as
    // they were.
    services_.state.last_property_row = -1;
    *followed_ = followed_tag{};
    show_model();
}

void property_panel::cmd_refresh_prop_panel_Click() {
    // The end of the selection serves as the caret, so a refresh with text selected fills from the
    // tag at its far end.
    services_.switches.property_tag_position = static_cast<std::int32_t>(services_.text.selection().end());
    fill_properties_panel();
}

void property_panel::show_model() {
    for (int r = 0; r < property_row_count; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Only hidden rows that have not changed are skipped. A shown row is gone through even
        // when the two models agree, because typing changes the control without changing either
        // model, and the fill has to put the tag's value back.
        if (shown_once_ && model_.rows[i] == shown_.rows[i] && !model_.rows[i].shown) continue;
        show_row(r, model_.rows[i], shown_.rows[i]);
    }
    // Copied after the loop, since show_row still compares the new list items with the ones shown
    // before.
    shown_ = model_;
    shown_once_ = true;
    if (services_.state.last_property_row < 0) return;
    const int height = std::max(model_.surface_height, 1);
    if (picprop_->height() != height) picprop_->resize(picprop_->width(), height);
    // The range comes before the value, because a scroll bar clamps its value to the range it has
    // at that moment.
    if (vscrollprop_->maximum() != model_.scroll_maximum) vscrollprop_->setMaximum(model_.scroll_maximum);
    vscrollprop_->setPageStep(std::max(model_.scroll_large_step, 1));
    vscrollprop_->setValue(services_.state.prop_scroll_value);
    // setValue sends no signal when the value stays the same, so the surface is moved here
    // directly. It takes the bar's value, not the stored one: a stored 120 with a maximum of 80
    // becomes 80 in both places.
    scroll_to(vscrollprop_->value());
}

void property_panel::show_row(int r, const property_row& row, const property_row& before) {
    row_controls& controls = rows_[static_cast<std::size_t>(r)];
    if (!row.shown) {
        hide_if_shown(*controls.list);
        hide_if_shown(*controls.label);
        hide_if_shown(*controls.text);
        hide_if_shown(*controls.chooser);
        return;
    }
    const QString caption = QString::fromUtf8(row.caption);
    if (controls.label->text() != caption) fit_caption(*controls.label, caption, picprop_->font());
    place_at(*controls.label, 0, row.top, property_cell_left + 1);
    show_if_hidden(*controls.label);

    const QString value = QString::fromUtf8(row.value);
    if (row.list) {
        hide_if_shown(*controls.text);
        // The list is rebuilt only when its items differ from those last shown; the count also
        // catches a combo whose contents do not match that record.
        if (row.items != before.items || controls.list->count() != static_cast<int>(row.items.size())) {
            controls.list->clear();
            for (const std::string& item : row.items) controls.list->addItem(QString::fromUtf8(item));
        }
        // Comes after the items, because clearing a combo and adding its first item change the
        // edit text. An equal text is left alone, which keeps the cursor where it is.
        if (controls.list->currentText() != value) controls.list->setEditText(value);
        controls.list_focused_since_fill = false;
        // A list cell has the panel's colour after a fill and turns white once it has been left,
        // through paint_at_rest. Text cells are white from build_rows on.
        paint(*controls.list, panel_colour);
        place_at(*controls.list, property_cell_left, row.top, row.cell_width);
        show_if_hidden(*controls.list);
    } else {
        hide_if_shown(*controls.list);
        if (controls.text->text() != value) controls.text->setText(value);
        place_at(*controls.text, property_cell_left, row.top, row.cell_width);
        show_if_hidden(*controls.text);
    }

    QPushButton& chooser = *controls.chooser;
    if (row.chooser == property_chooser::none) {
        hide_if_shown(chooser);
        return;
    }
    // The button runs from 80 + 113 - 25 = 168 to 193, the right end of a full cell. A cell stays
    // clear of it when the fill gave it a cell_width of at most 88.
    place_at(chooser, property_chooser_left, row.top, property_chooser_width);
    if (row.chooser == property_chooser::file) {
        chooser.setText(QStringLiteral("..."));
        chooser.setIcon(QIcon());
        chooser.setAutoFillBackground(false);
        // The same button may have been a colour swatch for an earlier tag; the default palette
        // takes that colour away again.
        chooser.setPalette(QPalette());
    } else {
        chooser.setText(QString());
        if (row.swatch) {
            chooser.setIcon(QIcon());
            paint(chooser, to_qcolor(*row.swatch));
        } else {
            chooser.setIcon(services_.pictures("Quickcolor"));
            chooser.setAutoFillBackground(false);
            chooser.setPalette(QPalette());
        }
    }
    show_if_hidden(chooser);
}

// Climbs from the widget towards the surface until it meets a cell mark, so a widget inside a
// combo counts as the combo's cell. A mark of 7 gives row 7 / 2 = 3 and, being odd, the list cell.
// Null and widgets outside the cells give no cell.
std::optional<property_panel::cell> property_panel::cell_of(const QWidget* widget) const {
    for (const QWidget* w = widget; w && w != picprop_; w = w->parentWidget()) {
        const QVariant mark = w->property(cell_property);
        if (mark.isValid()) return cell{mark.toInt() / 2, mark.toInt() % 2 == 1};
    }
    return std::nullopt;
}

QWidget& property_panel::cell_widget(const cell& c) const {
    const row_controls& row = rows_[static_cast<std::size_t>(c.row)];
    return c.list ? static_cast<QWidget&>(*row.list) : static_cast<QWidget&>(*row.text);
}

// Reads the control as it stands, so the result can differ from the model's value while the user
// is typing.
std::string property_panel::cell_text(const cell& c) const {
    const row_controls& row = rows_[static_cast<std::size_t>(c.row)];
    return (c.list ? row.list->currentText() : row.text->text()).toUtf8().toStdString();
}

void property_panel::paint_focused(const cell& c) {
    row_controls& row = rows_[static_cast<std::size_t>(c.row)];
    paint(*row.label, focus_colour);
    paint(cell_widget(c), focus_colour);
    if (c.list) {
        row.list_focused_since_fill = true;
        // Brings the list in front of its siblings on the surface, so that a control overlapping
        // it does not cover it.
        row.list->raise();
    }
}

void property_panel::paint_at_rest(const cell& c) {
    paint(*rows_[static_cast<std::size_t>(c.row)].label, panel_colour);
    paint(cell_widget(c), rest_colour);
}

// A combo's own pop-up list belongs to the combo, so opening it is no loss of focus.
void property_panel::focus_moved(QWidget* old, QWidget* now) {
    // A message box takes the focus from the cell. Without the telling_ test that would start
    // another write-back of the same cell, and another message, while the first is still open.
    if (detached_ || telling_) return;
    const std::optional<cell> left = cell_of(old);
    const std::optional<cell> entered = cell_of(now);
    // Equal also covers two widgets of one cell and two widgets outside the cells. When the focus
    // leaves the application, entered is empty and the left cell is still written.
    if (left == entered) return;
    if (left) write_back(*left);
    if (entered) paint_focused(*entered);
}

void property_panel::write_back(const cell& c) {
    paint_at_rest(c);
    const property_row& row = model_.rows[static_cast<std::size_t>(c.row)];
    // The tag can no longer be found, so nothing is written. The user hears of it only if the cell
    // differs from the row's value; merely passing through a cell stays silent.
    if (followed_->lost) {
        if (cell_text(c) != row.value) refuse_lost_tag(c);
        return;
    }
    // Text put in front of the tag since the fill moved it: the value goes where it now stands.
    model_.tag_start = followed_->start;
    // Position and tag_start have to be taken from the same record, because the write-back first
    // checks that the filled tag still stands at this position.
    services_.switches.property_tag_position = static_cast<std::int32_t>(followed_->position);
    try {
        const std::size_t length_before = services_.text.length();
        write_back_outcome outcome;
        {
            // Makes the edit listener pass over the panel's own edits. The switch covers just this
            // call, so edits made afterwards are followed again.
            const scoped_switch writing(*writing_);
            outcome = write_property_back(services_.state, model_, services_.lists, services_.text,
                                          services_.dictionary, services_.switches.property_tag_position,
                                          row.attribute_name(), cell_text(c));
        }
        // As the listener skipped this edit, the end is corrected here. An end of 60 with the text
        // going from 500 to 492 bytes gives 60 + 492 - 500 = 52; adding before subtracting keeps
        // the unsigned sum from wrapping.
        followed_->end = followed_->end + services_.text.length() - length_before;
        if (outcome.result == write_back_result::stale_tag) refuse_lost_tag(c);
        // A refused value stays in the cell, where the user can correct it, while a lost tag puts
        // the old value back.
        if (outcome.result == write_back_result::refused) tell(outcome.refusal);
        // Both copies take the new value: model_ is what refuse_lost_tag would restore, and shown_
        // has to keep matching it for show_model's comparison.
        if (outcome.result == write_back_result::changed || outcome.result == write_back_result::unchanged) {
            // The page now holds what the cell shows.
            model_.rows[static_cast<std::size_t>(c.row)].value = shown_.rows[static_cast<std::size_t>(c.row)].value =
                cell_text(c);
        }
        // A rewrite that left the same bytes is not recorded, as there would be nothing to undo.
        if (outcome.result == write_back_result::changed)
            services_.record_change(std::move(outcome.change), "Set " + row.attribute_name());
    } catch (const std::exception& error) {
        tell(error.what());
    }
}

// Tells the user first, then returns the cell to the value of the last fill or successful write,
// dropping what was typed.
void property_panel::refuse_lost_tag(const cell& c) {
    tell("The tag has changed; click it again in the tag tree.");
    const QString value = QString::fromUtf8(model_.rows[static_cast<std::size_t>(c.row)].value);
    row_controls& controls = rows_[static_cast<std::size_t>(c.row)];
    if (c.list)
        controls.list->setEditText(value);
    else
        controls.text->setText(value);
}

void property_panel::tell(const std::string& message) {
    const scoped_switch telling(telling_);
    services_.asker.show(message, message_icon::warning);
}

bool property_panel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QTabWidget::eventFilter(watched, event);
    const std::optional<cell> c = cell_of(qobject_cast<QWidget*>(watched));
    if (!c) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter writes at once and is consumed, so the focus stays in the cell. Leaving the cell
        // later writes it again, which gives an unchanged result if nothing else was typed.
        write_back(*c);
        return true;
    }
    const int key_code = key_code_from_qt(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    go_to_row(*c, key_code, shift_mask_from_qt(key->modifiers()));
    // Up and Down are kept from a list cell, where the combo would step to another item and so
    // alter the value. Other keys go on to the control even when they have moved the focus.
    return c->list && (key_code == key_codes::up || key_code == key_codes::down);
}

void property_panel::go_to_row(const cell& from, int key_code, int shift) {
    const std::optional<int> target =
        property_navigation_target(model_, services_.state.last_property_row, from.row, key_code, shift);
    if (!target) return;
    const property_row& row = model_.rows[static_cast<std::size_t>(*target)];
    // Moving the focus runs focus_moved, which writes the cell being left, so a move by key saves
    // just as a click elsewhere does.
    cell_widget(cell{*target, row.list}).setFocus(Qt::OtherFocusReason);
    // Changing the bar's value leads through its signal to scroll_to, which moves the surface and
    // stores the offset.
    vscrollprop_->setValue(
        scroll_to_show(services_.state.prop_scroll_value, visible_height(), row.top, model_.scroll_maximum));
}

void property_panel::choose(int r) {
    try {
        const property_row& row = model_.rows[static_cast<std::size_t>(r)];
        std::string value;
        if (row.chooser == property_chooser::file) {
            const std::string path = services_.choose_file();
            // An empty answer from either chooser ends the action before the cell or the tag is
            // touched.
            if (path.empty()) return;
            value = calculate_link_path(services_.document_filename(), path, false);
        } else if (row.chooser == property_chooser::colour) {
            value = services_.choose_colour();
            if (value.empty()) return;
            QPushButton& swatch = *rows_[static_cast<std::size_t>(r)].chooser;
            swatch.setIcon(QIcon());
            // Painted here because write_back updates the row's value but does not show the row
            // again.
            paint(swatch, to_qcolor(html_code_to_color(value)));
        } else {
            return;
        }
        row_controls& controls = rows_[static_cast<std::size_t>(r)];
        if (row.list)
            controls.list->setEditText(QString::fromUtf8(value));
        else
            controls.text->setText(QString::fromUtf8(value));
        // write_back reads the value from the cell, so the cell must hold the choice before this
        // call. The choice then passes the same checks as typed text.
        write_back(cell{r, row.list});
    } catch (const std::exception&) {  // a failed choice changes nothing and says nothing
    }
}

// Moves the whole surface up behind its window: a value of 38 puts it at y = -38, with two rows of
// 19 pixels above the edge. Storing the value lets the next showing start from it.
void property_panel::scroll_to(int value) {
    services_.state.prop_scroll_value = value;
    if (picprop_->y() != -value) picprop_->move(0, -value);
}

}  // namespace dravik
