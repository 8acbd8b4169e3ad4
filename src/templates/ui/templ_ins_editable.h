// The name prompt of the region commands ("Insert Editable Template Region"): shown modeless,
// it leaves the typed name, or "CANCEL", in the hand-over answer as it closes.
#pragma once

#include <QWidget>

#include "platform/prompts.h"
#include "shared/hand_over_values.h"
#include "shared/ui/customize_form.h"

class QLineEdit;

namespace dravik {

inline constexpr const char* cancel_answer = "CANCEL";

class templ_ins_editable : public QWidget {
    Q_OBJECT
public:
    templ_ins_editable(QWidget* parent, const dialog_look& look, hand_over_values& hand_over, dravik::prompts& prompts);

    // Shows the prompt and returns once it has closed, or the program is ending, processing
    // window events meanwhile; the answer is then in `dialog_answer`.
    void show_and_wait();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ok_clicked();
    void answer(const std::string& text);

    hand_over_values& hand_over_;
    dravik::prompts& prompts_;
    QLineEdit* text1_;
    bool answered_ = false;
};

}  // namespace dravik
