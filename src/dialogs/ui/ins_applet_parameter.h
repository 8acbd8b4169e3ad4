// The parameter editor ("Add Parameter", "Edit Parameter"): one name and one value of a parameter
// list, handed in by the list's owner and handed back on OK. No button takes Enter, so a line end
// typed by habit does not close it half filled.
#pragma once

#include <optional>

#include "dialogs/object_markup.h"
#include "shared/ui/insert_dialog_frame.h"

class QLineEdit;

namespace dravik {

class ins_applet_parameter : public insert_dialog_frame {
    Q_OBJECT
public:
    // `owner` is the dialog that holds the list; the editor opens centred on it.
    ins_applet_parameter(const object_parameter& shown, const QString& caption, const dialog_look& look,
                         hand_over_values& hand_over, QWidget* owner);

    object_parameter answer() const;

protected:
    void load() override {}

private:
    QLineEdit* txt_name_;
    QLineEdit* txt_value_;
};

// Shows the editor modally over `owner`: the name and value after OK, nothing after Cancel or
// the close box.
std::optional<object_parameter> applet_parameter_editor(const object_parameter& shown, const QString& caption,
                                                        const dialog_look& look, hand_over_values& hand_over,
                                                        QWidget* owner);

}  // namespace dravik
