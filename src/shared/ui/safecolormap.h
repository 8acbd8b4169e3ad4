// The colour chooser ("Choose Color"): the 216-colour grid, the named colours and the desktop's
// colour dialog behind "&More Colors". Each showing is a new window; the choice is handed over
// through the shared values, which callers copy into their colour field only when choose() says a
// colour was chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "shared/colour_choice.h"
#include "shared/ui/customize_form.h"

class QComboBox;
class QLabel;

namespace dravik {

class prompts;
class safe_colour_grid;
struct named_colour;

struct colour_chooser_services {
    hand_over_values& hand_over;
    prompts& asker;
    dialog_look look;
    std::string program_folder;  // where colorcodes.xml lies
};

class safecolormap : public QDialog {
    Q_OBJECT
public:
    explicit safecolormap(const colour_chooser_services& services, QWidget* parent = nullptr);
    ~safecolormap() override;

    // Shows the chooser modally; true when a colour was chosen (OK, a double click or "&More Colors"),
    // false after Cancel or the close box.
    bool choose();

    void accept() override;
    void reject() override;

private:
    void show_preview();
    void choose_name(int index);
    void more_colours();

    prompts& asker_;
    colour_choice choice_;
    std::vector<named_colour> names_;
    safe_colour_grid* grid_;
    QLabel* swatch_;
    QLabel* code_;
    QComboBox* names_box_;
};

}  // namespace dravik
