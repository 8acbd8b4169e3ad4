/*
 * Edits the external browser list as a working copy that lives only in the lines of the list box.
 * A button handler reads the lines with entries(), lets the browser_list functions change or
 * refuse that copy, and puts an accepted result back. Choosing a line splits it into the name,
 * path and mark fields, and typed_entry joins them again. Changes made to the box by code run with
 * its signals blocked, so they don't overwrite what the user has typed. Nothing reaches the
 * settings until store_browser_list runs.
 */
#include "commands/ui/frm_option3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "commands/browser_list.h"
#include "platform/qt_text.h"
#include "shell/ui/design_geometry.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Names a control and places it relative to its parent, with the design measures turned into
// pixels by to_pixels. It returns the same pointer, so a control can be made, placed and kept in
// one expression.
template <typename Control>
Control* placed(Control* control, const char* name, float left, float top, float width, float height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(to_pixels({left, top, width, height}));
    return control;
}

// The captions share one column: they start at 180 and are 840 wide, so they end at 1020, just
// short of the fields at 1080.
void label(const char* caption, float top, QWidget* parent) {
    placed(plain_text(new QLabel(QString::fromUtf8(caption), parent)), "", 180, top, 840, 255);
}

}  // namespace

frm_option3::frm_option3(QWidget* parent, browser_list_services services)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("frm_option3"));
    setWindowTitle(QStringLiteral("Edit Browser List"));
    auto* frame = placed(new QGroupBox(QStringLiteral("Choose external browsers for preview:"), this), "Frame1", 120,
                         60, 8520, 4680);
    lstbrowsers_ = placed(new QListWidget(frame), "lstbrowsers", 240, 360, 6600, 1560);
    lstbrowsers_->setAccessibleName(QStringLiteral("External browsers"));
    lstbrowsers_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* cmdremove = placed(new QPushButton(QStringLiteral("&Remove"), frame), "cmdremove", 7000, 360, 1335, 375);

    auto* fields = placed(new QGroupBox(frame), "Frame2", 240, 2040, 6600, 2460);
    label("Name:", 300, fields);
    txtname_ = placed(new QLineEdit(fields), "txtname", 1080, 255, 5280, 315);
    label("Path:", 780, fields);
    txtpath_ = placed(new QLineEdit(fields), "txtpath", 1080, 735, 4080, 315);
    auto* cmdbrowse = placed(new QPushButton(QStringLiteral("&Browse"), fields), "cmdbrowse", 5280, 705, 1095, 375);
    label("Set as:", 1380, fields);
    // Both radio buttons have the same parent, so Qt lets just one be checked. Setting either one
    // clears the other, and the rest of the code relies on that by only ever calling
    // setChecked(true).
    chkbdefault_ = placed(new QRadioButton(QStringLiteral("Default Browser"), fields), "chkbdefault", 1080, 1350, 2400, 315);
    chkbsecondary_ =
        placed(new QRadioButton(QStringLiteral("Secondary Browser"), fields), "chkbsecondary", 1080, 1740, 2400, 315);
    chkbsecondary_->setChecked(true);

    auto* cmd_new = placed(new QPushButton(QStringLiteral("&New"), frame), "cmd_new", 7000, 2160, 1335, 375);
    auto* cmdadd = placed(new QPushButton(QStringLiteral("&Add"), frame), "cmdadd", 7000, 2640, 1335, 375);
    auto* cmdedit = placed(new QPushButton(QStringLiteral("&Update"), frame), "cmdedit", 7000, 3120, 1335, 375);

    connect(cmd_new, &QPushButton::clicked, this, &frm_option3::cmd_new_Click);
    connect(cmdadd, &QPushButton::clicked, this, &frm_option3::cmdadd_Click);
    connect(cmdedit, &QPushButton::clicked, this, &frm_option3::cmdedit_Click);
    connect(cmdremove, &QPushButton::clicked, this, &frm_option3::cmdremove_Click);
    connect(cmdbrowse, &QPushButton::clicked, this, &frm_option3::cmdbrowse_Click);
    // A line chosen by the pointer or the keys fills the fields; the selection, not the current
    // line, says which (a click moves the current line before it selects).
    connect(lstbrowsers_, &QListWidget::itemSelectionChanged, this, &frm_option3::lstbrowsers_Click);

    // The first fill selects no line and sends no signal, so the fields start empty.
    set_entries(read_browser_list(services_.settings));
    customize_form(*this, services_.look);
}

// The result follows the rows of the box, so an index into it is also a row number. cmdedit_Click
// depends on this when it passes selected() along with the list.
std::vector<std::string> frm_option3::entries() const {
    std::vector<std::string> list;
    for (int n = 0; n < lstbrowsers_->count(); ++n) list.push_back(lstbrowsers_->item(n)->text().toStdString());
    return list;
}

// Replaces all lines and keeps the same row selected where it still exists. The row and the
// selection are read first because clear() loses both. With row 2 selected and a new list of two
// lines, nothing is selected afterwards. Blocked signals keep lstbrowsers_Click from refilling the
// fields.
void frm_option3::set_entries(const std::vector<std::string>& list) {
    const int row = lstbrowsers_->currentRow();
    const bool had_selection = !lstbrowsers_->selectedItems().isEmpty();
    const QSignalBlocker quiet(lstbrowsers_);
    lstbrowsers_->clear();
    for (const std::string& entry : list) lstbrowsers_->addItem(qt_text(entry));
    if (had_selection && row < lstbrowsers_->count()) lstbrowsers_->setCurrentRow(row);
}

// Goes by the selection and not by the current row, which can remain set when no line is selected,
// as after cmdremove_Click. Single selection makes the first selected item the only one.
std::optional<std::size_t> frm_option3::selected() const {
    if (lstbrowsers_->selectedItems().isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(lstbrowsers_->row(lstbrowsers_->selectedItems().front()));
}

std::string frm_option3::typed_entry() const {
    return browser_entry_text(txtname_->text().toStdString(), chkbdefault_->isChecked(), txtpath_->text().toStdString());
}

// Only the fields are reset. The selected line stays selected, so cmdedit_Click still applies to
// it.
void frm_option3::cmd_new_Click() {
    txtname_->clear();
    txtpath_->clear();
    chkbsecondary_->setChecked(true);
}

// A refusal shows its message and leaves the box as it was, since only the copy was handed over.
// On success just the last line of the copy is added to the box, so this counts on
// add_browser_entry appending at the end and leaving the other lines alone.
void frm_option3::cmdadd_Click() {
    std::vector<std::string> list = entries();
    if (const auto refused = add_browser_entry(list, typed_entry())) {
        services_.ui.show(refused->message, refused->icon);
        return;
    }
    lstbrowsers_->addItem(qt_text(list.back()));
}

// Unlike adding, this puts the whole list back, so a change to any line of the copy shows. Having
// no line selected is passed on as an empty value for update_browser_entry to judge.
void frm_option3::cmdedit_Click() {
    std::vector<std::string> list = entries();
    if (const auto refused = update_browser_entry(list, selected(), typed_entry())) {
        services_.ui.show(refused->message, refused->icon);
        return;
    }
    set_entries(list);
}

void frm_option3::cmdremove_Click() {
    const std::optional<std::size_t> chosen = selected();
    if (!chosen) return;
    // Taking out the current line makes Qt move on to a neighbour. With the signals blocked and
    // the selection cleared, the neighbour doesn't fill the fields, so the removed entry's text
    // stays there and can be added again.
    const QSignalBlocker quiet(lstbrowsers_);
    // takeItem gives the item up to the caller, so it has to be deleted here.
    delete lstbrowsers_->takeItem(static_cast<int>(*chosen));
    lstbrowsers_->clearSelection();
}

// Programs on Linux carry no extension, so the picker offers every file; a cancel leaves both fields.
void frm_option3::cmdbrowse_Click() {
    file_dialog_request request;
    request.filter = "All Files (*.*)|*.*";
    const std::optional<std::string> chosen = services_.ui.open_file(request);
    if (!chosen) return;
    txtpath_->setText(qt_text(*chosen));
    // The name offered is the part after the last slash: "/usr/bin/viewer" gives "viewer". Without
    // a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is used.
    txtname_->setText(qt_text(chosen->substr(chosen->rfind('/') + 1)));
}

// Also runs when the selection becomes empty; the fields then keep their text.
void frm_option3::lstbrowsers_Click() {
    const std::optional<std::size_t> chosen = selected();
    if (!chosen) return;
    const browser_fields fields = fields_of_entry(lstbrowsers_->item(static_cast<int>(*chosen))->text().toStdString());
    txtname_->setText(qt_text(fields.name));
    txtpath_->setText(qt_text(fields.path));
    (fields.is_default ? chkbdefault_ : chkbsecondary_)->setChecked(true);
}

// The store is written before the callback runs, because the callback reads the list from the
// store again. The callback may be unset.
void frm_option3::store_browser_list() {
    write_browser_list(services_.settings, entries());
    if (services_.load_external_browsers) services_.load_external_browsers();
    close();
}

}  // namespace dravik
