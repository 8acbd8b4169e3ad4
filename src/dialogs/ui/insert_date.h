// The Insert Date dialog ("Insert Date"): today's date at the caret in one of a few fixed English
// renderings, with the day of the week and the time when chosen, optionally inside a marker that
// every save brings up to date. It is shown modeless while its command waits, so the user may
// switch documents or save meanwhile: its OK writes only into the document it opened over.
#pragma once

#include <cstdint>
#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/date_renderings.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;

namespace dravik {

class open_documents;
struct document_hooks;

using date_clock = std::function<date_reading()>;

struct insert_date_services {
    open_documents& documents;
    hand_over_values& hand_over;
    dialog_look look;
    date_clock clock;
};

class insert_date : public insert_dialog_frame {
    Q_OBJECT
public:
    insert_date(insert_date_services services, QWidget* owner);

protected:
    void load() override;

private:
    void ok();

    insert_date_services services_;
    date_lists lists_;
    std::int32_t opened_over_ = 0;  // the number of the document shown at load; 0 for none
    QComboBox* cmbweek_;
    QComboBox* lstdate_;
    QComboBox* cmbtime_;
    QCheckBox* chkautoupdate_;
};

// Registers the dialog as "insert_date", made afresh at each showing.
void register_insert_date_dialog(dialog_interface& dialogs, std::function<insert_date_services()> services);

// Every save's first step: an open Insert Date dialog closes without inserting, then the shown
// document's automatic dates are refreshed; when one changed, the stored edit steps no longer fit
// the text and are dropped.
void connect_autodate_refresh(document_hooks& hooks, open_documents& documents, dialog_interface& dialogs,
                              date_clock clock);

}  // namespace dravik
