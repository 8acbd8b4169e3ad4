// The clean-up tool window ("Clean Up"): which removals, conversions and quoting to run on the
// document shown when OK is pressed.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/prompts.h"
#include "shared/tag_dictionary.h"
#include "shared/ui/customize_form.h"
#include "shared/window_update_lock.h"
#include "tools/cleanup_run.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace dravik {

// What the window works on and through.
struct cleanup_services {
    open_documents& documents;
    const tag_dictionary& tags;
    bool& suppress_editor_events;
    window_update_lock& redraw_lock;
    QWidget* code_editor;  // the window whose redrawing is held during a run
    dravik::prompts& prompts;
};

class cleanuphtml : public QWidget {
    Q_OBJECT
public:
    // A fresh window: every box unticked, both combo boxes at "UPPERCASE", the tag list empty.
    // It deletes itself when closed.
    cleanuphtml(QWidget* parent, cleanup_services services, const dialog_look& look);

    // What the boxes say now.
    cleanup_choices choices() const;

    // OK: hides the window, runs the ticked operations on the shown document and closes. A run
    // that takes longer than half a second shows its progress with Cancel, which leaves the page
    // as it was. A piece of the tag list that is no tag name is told and changes nothing.
    void cmdok_Click();

protected:
    // Enter presses OK, as the default button of a dialog would; a button with the focus takes
    // its own Enter.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs the clean-up on a copy of the shown document's text and puts the result in, with the
    // editor's redrawing held, when the page is still the one it copied. What to tell the user
    // when it is not, or when the memory could not be had.
    std::optional<std::string> clean_up(std::int32_t document, const cleanup_choices& chosen, const tag_list& tags);
    QCheckBox* box(const char* name) const;
    QComboBox* combo(const char* name) const;

    cleanup_services services_;
    QLineEdit* tag_list_ = nullptr;
};

}  // namespace dravik
