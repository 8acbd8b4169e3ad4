// The insert toolbar: a borderless box (picsstab1) that clips a tab strip (SSTab1) of nine pages
// of picture buttons, and the "Preview Webpage" button that stands on the main window itself.
// A click calls the command that the button's tooltip names.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "shell/toolbar_buttons.h"
#include "shell/ui/picture_lookup.h"

class QTabWidget;
class QToolButton;

namespace dravik {

// Calls a registered command by name; `caption` is what the user clicked (a tooltip, a tab),
// "" for the program's own calls.
using command_dispatch = std::function<void(const std::string& command, const std::string& caption)>;

class insert_toolbar : public QWidget {
    Q_OBJECT
public:
    // The box is placed on `surface` at its designed place; the "Preview Webpage" button goes on
    // `surface` too. Buttons with pictures of their own take them from `own_pictures`.
    insert_toolbar(QWidget* surface, const picture_lookup& own_pictures);

    // The tab strip inside the box.
    QTabWidget* strip() const { return strip_; }
    // Puts the box at `box` (pixels on the surface); the strip takes the box's width.
    void place(const QRect& box);
    // Button `index` of the array; nullptr for 52 and any index outside 0 to 64.
    QToolButton* button(int index) const;

    void set_dispatch(command_dispatch dispatch) { dispatch_ = std::move(dispatch); }

    // Gives the buttons and pages their pictures from the menus' image list (`menuicons`) and
    // the button on the main window its picture from `toolbar_arrows`; gives every page button
    // the main window's background colour.
    void set_toolbar_icons(const picture_lookup& menuicons, const picture_lookup& toolbar_arrows);

    // Reads the clicked button's tooltip and calls its command; a text without one does nothing.
    void button_clicked(int index);

private:
    QTabWidget* strip_ = nullptr;
    std::array<QToolButton*, toolbar_highest_index + 1> buttons_{};
    command_dispatch dispatch_;
};

}  // namespace dravik
