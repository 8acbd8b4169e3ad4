/*
 * Offers weekday, date and time texts rendered from one clock reading, and inserts the chosen
 * ones, plain or inside an update marker. load() keeps both the rendered lists and the number of
 * the shown document; ok() needs the first to find the chosen positions and the second to check
 * its target. The refresh hook at the end works apart from the dialog's data: it closes an open
 * dialog, then renders the markers anew with its own clock.
 */
#include "dialogs/ui/insert_date.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/autodates.h"
#include "editor/document_hooks.h"
#include "editor/open_documents.h"
#include "editor/undo_commands.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The box takes texts of the user's own besides its entries, which is why entry_of() compares
// texts instead of asking for the current index.
QComboBox* typed_list(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(true);
    // Enter in the box means OK, not "keep this text as a list entry".
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(220);
    return box;
}

template <std::size_t n>
void fill(QComboBox& box, const std::array<std::string, n>& entries) {
    box.clear();
    for (const std::string& entry : entries) box.addItem(QString::fromStdString(entry));
    // Entry 0 is shown at first, the same position entry_of() falls back to.
    box.setCurrentIndex(0);
}

// The position of the entry the box's text equals exactly; 0 for a text of the user's own.
template <std::size_t n>
int entry_of(const QComboBox& box, const std::array<std::string, n>& entries) {
    // With the entries A, B and C, the text B gives 1, while a lower-case b or any other text
    // gives 0. Of two equal entries the first one counts.
    const std::string text = box.currentText().toStdString();
    for (std::size_t at = 0; at < n; ++at)
        if (entries[at] == text) return static_cast<int>(at);
    return 0;
}

}  // namespace

insert_date::insert_date(insert_date_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("insert_date"));
    setWindowTitle(QStringLiteral("Insert Date"));
    cmbweek_ = typed_list(this, "cmbweek");
    lstdate_ = typed_list(this, "lstdate");
    cmbtime_ = typed_list(this, "cmbtime");
    chkautoupdate_ = new QCheckBox(QStringLiteral("Automatically update on each save"), this);
    chkautoupdate_->setObjectName(QStringLiteral("chkautoupdate"));
    auto* buttons = ok_cancel_row([this] { ok(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Day of the Week Format:"), this)), 0, 0);
    grid->addWidget(cmbweek_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Date Format:"), this)), 1, 0);
    grid->addWidget(lstdate_, 1, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Time Format:"), this)), 2, 0);
    grid->addWidget(cmbtime_, 2, 1);
    grid->addWidget(chkautoupdate_, 3, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

void insert_date::load() {
    // One reading of the clock gives every entry.
    lists_ = render_date_lists(services_.clock());
    fill(*cmbweek_, lists_.weekday);
    fill(*lstdate_, lists_.date);
    fill(*cmbtime_, lists_.time);
    const clscodewindow* shown = services_.documents.shown_document();
    opened_over_ = shown ? shown->number : 0;
}

void insert_date::ok() {
    // The command waits without blocking: the document may have changed or closed meanwhile.
    const clscodewindow* shown = services_.documents.shown_document();
    // Opened over document 3 with document 5 now shown, OK ends as a cancel and 5 stays unchanged.
    // Numbers are compared because a kept pointer could outlive its document. The null test must
    // come before the number is read.
    if (!isVisible() || !shown || shown->number != opened_over_) {
        reject();
        return;
    }
    const std::string weekday = cmbweek_->currentText().toStdString();
    const std::string date = lstdate_->currentText().toStdString();
    const std::string time = cmbtime_->currentText().toStdString();
    // The text is composed in either case: it is inserted as it is, or handed to the marker
    // builder together with the three list positions.
    std::string inserted = compose_date_text(weekday, date, time);
    if (chkautoupdate_->isChecked())
        inserted = build_autodate_marker(
            {entry_of(*cmbweek_, lists_.weekday), entry_of(*lstdate_, lists_.date), entry_of(*cmbtime_, lists_.time)},
            inserted);
    insert_markup(services_.documents, hand_over(), inserted, {.colour = false});
    accept();
}

void register_insert_date_dialog(dialog_interface& dialogs, std::function<insert_date_services()> services) {
    dialogs.register_dialog("insert_date", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new insert_date(services(), owner);
    });
}

void connect_autodate_refresh(document_hooks& hooks, open_documents& documents, dialog_interface& dialogs,
                              date_clock clock) {
    // `documents` and `dialogs` are captured by reference and must outlive the hook; the clock is
    // moved in and belongs to it.
    hooks.calculate_autodate = [&documents, &dialogs, clock = std::move(clock)] {
        // This comes before the document test, so the dialog closes even when no document is
        // shown.
        if (QWidget* open = dialogs.open_window("insert_date")) open->close();
        if (!documents.shown_document()) return;
        editor& text = documents.text_editor();
        // A copy of its own is needed, since the refresh changes the editor's text in place and
        // the old text is wanted afterwards.
        const std::string before(text.text());
        // When no date changed, nothing is pushed and the stored edit steps stay as they are.
        if (refresh_autodates(text, clock())) push_change_since(documents, before, "Update Dates");
    };
}

}  // namespace dravik
