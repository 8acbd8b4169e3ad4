// The image-placeholder dialog ("Insert Image Placeholder"): an image without a source, with a
// size, a name, an alternative text and a background colour, holding the place of a picture
// still to come.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/small_insert_services.h"
#include "shared/ui/insert_dialog_frame.h"

class QLineEdit;
class QPushButton;

namespace dravik {

class text_stepper;

class insimageph : public insert_dialog_frame {
    Q_OBJECT
public:
    insimageph(small_insert_services services, QWidget* owner);

protected:
    void load() override {}

private:
    void choose_colour();
    void ok();

    small_insert_services services_;
    QLineEdit* txt_name_;
    text_stepper* txt_width_;
    text_stepper* txt_height_;
    QLineEdit* txt_alt_;
    QLineEdit* txt_bgcolor_;
    QPushButton* cmd_bgcolor_;
};

// Registers the dialog as "insimageph", made afresh at each showing.
void register_image_placeholder_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services);

}  // namespace dravik
