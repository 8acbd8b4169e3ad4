// The Macro Editor: the recorded macro's steps listed by caption, to replay the macro or remove
// a step. It holds nothing but its list; the steps are the recorder's.
#pragma once

#include <QDialog>

#include <functional>

#include "shared/ui/customize_form.h"
#include "templates/macro_recorder.h"

class QListWidget;
class QPushButton;

namespace dravik {

class frmeditmacro : public QDialog {
    Q_OBJECT
public:
    // `play` replays the macro and tells the user of a failure itself.
    frmeditmacro(macro_recorder& recorder, std::function<void()> play, const dialog_look& look, QWidget* owner);

    // The list shows the recorder's steps afresh: position k is step k + 1.
    void list_steps();
    QListWidget& lstmacro() { return *lstmacro_; }

private:
    void cmddelete_Click();

    macro_recorder& recorder_;
    std::function<void()> play_;
    QListWidget* lstmacro_;
    QPushButton* cmdplay_;
    QPushButton* cmddelete_;
    QPushButton* cmdclose_;
};

}  // namespace dravik
