/*
 * Lets the user pick a table size in a pop-up grid and returns it as if from a plain function
 * call. choose() shows the box and waits in its own event loop, while the box's mouse and key
 * callbacks redraw the grid through drawing_ and a release inside it fills accepted_. Hiding the
 * window, for whatever reason, emits hidden and ends the wait. Keys are turned into mouse moves
 * and releases, so both ways of choosing share one path.
 */
#include "commands/ui/quick_table_chooser.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/twips.h"

namespace dravik {

quick_table_chooser::quick_table_chooser(QWidget* main_window)
    : box_(new table_chooser_box(main_window, {[this](int button, QPoint at) { picDropDown_MouseDown(button, at); },
                                               [this](int button, QPoint at) { picDropDown_MouseMove(button, at); },
                                               [this](int button, QPoint at) { picDropDown_MouseUp(button, at); },
                                               [this](int key_code) { table_chooser_keydown(key_code); }})) {
    window_.Create(box_);
}

// The window is taken down first, while the box it hides still exists.
quick_table_chooser::~quick_table_chooser() {
    window_.Destroy();
    delete box_;
}

std::optional<table_size> quick_table_chooser::choose() {
    // Emptied first, so a showing that ends without a choice can't return the size chosen last
    // time.
    accepted_.reset();
    box_->init_table_chooser();
    window_.Show(table_chooser_left_twips, table_chooser_top_twips);
    // Drawn once without a button so that drawing_ belongs to this showing before the first key,
    // which starts from its quick_table_size.
    draw_table_chooser({0, 0}, chooser_buttons::none);
    // If the window never came up or has already gone, hidden won't be emitted any more, and the
    // loop would sit until the time limit.
    if (!window_.IsShown()) return std::nullopt;
    QEventLoop wait;
    QObject::connect(&window_, &cDropDownToolWindow::hidden, &wait, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    // Running out of time goes through Hide like any other ending, so accepted_ is still empty and
    // no size is returned.
    QObject::connect(&limit, &QTimer::timeout, &window_, &cDropDownToolWindow::Hide);
    limit.start(wait_limit_);
    wait.exec();
    return accepted_;
}

void quick_table_chooser::draw_table_chooser(QPoint at, int button) {
    drawing_ = dravik::draw_table_chooser(box_->width(), box_->height(), at.x(), at.y(), button);
    // The window grows before the grid is drawn. Resize may cut the size at the screen's edge, so
    // the box can end up smaller than the drawing asked for.
    if (drawing_.grew) window_.Resize(drawing_.right, drawing_.bottom);
    box_->draw(drawing_);
}

void quick_table_chooser::picDropDown_MouseDown(int button, QPoint at) {
    if (!window_.IsShown()) return;
    // A pop-up also receives presses outside itself, and such a press cancels the choice. The
    // point comes in pixels, but InRect expects twips.
    if (!window_.InRect(pixels_to_twips(static_cast<float>(at.x())), pixels_to_twips(static_cast<float>(at.y())))) {
        window_.Hide();
        return;
    }
    draw_table_chooser(at, button);
}

void quick_table_chooser::picDropDown_MouseMove(int button, QPoint at) {
    if (window_.IsShown()) draw_table_chooser(at, button);
}

void quick_table_chooser::picDropDown_MouseUp(int button, QPoint at) {
    if (!window_.IsShown()) return;
    // Redrawn at the release point first, because inside and the size are then read from this
    // drawing. A release outside the grid leaves accepted_ empty, which choose() returns as no
    // choice.
    draw_table_chooser(at, button);
    if (drawing_.inside) accepted_ = drawing_.quick_table_size;
    window_.Hide();
}

// The next grid point is worked out from the size now drawn and is played as a left-button move or
// release. An action of any other kind does nothing.
void quick_table_chooser::table_chooser_keydown(int key_code) {
    if (!window_.IsShown()) return;
    const chooser_key_action action = dravik::table_chooser_keydown(key_code, drawing_.quick_table_size,
                                                                    table_chooser_grid(box_->width(), box_->height()));
    const QPoint at(action.x, action.y);
    if (action.what == chooser_key_action::kind::move) picDropDown_MouseMove(chooser_buttons::left, at);
    if (action.what == chooser_key_action::kind::release) picDropDown_MouseUp(chooser_buttons::left, at);
}

// The command keeps references to edit and chooser, so both must live as long as it can be called.
void register_quick_table_command(command_registry& commands, recordable_edit& edit, quick_table_chooser& chooser) {
    commands.add("mnuquicktable_click", [&edit, &chooser] {
        edit.run(quick_table_caption, [&edit, &chooser]() -> std::optional<recordable_markup> {
            // Cleared before the choice, so a cancelled chooser leaves no text from an earlier
            // insert.
            edit.hand_over().last_inserted_text.clear();
            const std::optional<table_size> size = chooser.choose();
            if (!size) return std::nullopt;
            return recordable_markup{.opening = quick_table_markup(size->rows, size->columns),
                                     .keep_selection = false,
                                     .caret_before_closing = false};
        });
    });
}

}  // namespace dravik
