// The rulers' commands: the unit items of View > Ruler, the Visible item, the copy of a unit
// chosen on one ruler to the other, and the mark that follows the pointer over the page.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

#include "shell/command_registry.h"

namespace dravik {

class menu_bar_model;
class ruler;
class web_view;

class ruler_commands : public QObject {
    Q_OBJECT
public:
    // `apply_mark` shows or hides the rulers by the Visible item's mark as it stands.
    ruler_commands(ruler& ruler_horiz, ruler& ruler_verti, menu_bar_model& first_bar, web_view& wbrowser,
                   std::function<void()> apply_mark, command_registry& commands);

    // The pointer at `point` (pixels from the browser's top-left corner): both rulers mark it.
    void Hdoc_onmousemove(QPoint point);
    // A ruler's unit was changed on the ruler itself: the other follows, once between two pointer events.
    void ruler_horiz_change();
    void ruler_verti_change();
    // A click or press in the page.
    void clear_unit_copied();

private:
    void set_unit(int scalemode, const char* key);

    ruler& ruler_horiz_;
    ruler& ruler_verti_;
    menu_bar_model& first_bar_;
    bool horiz_unit_copied_ = false;
    bool verti_unit_copied_ = false;
};

}  // namespace dravik
