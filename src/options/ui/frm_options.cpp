/*
 * Runs the options window. The constructor makes the session, lays out the page list and the
 * buttons, and opens the first listed page; choose_page builds a page when it is first asked for,
 * keeps it in pages_ and raises it above the others. The pages get the session by way of their
 * services, so edits survive a change of page. Save and Defaults both end in finish, which shows
 * the messages and closes the window unless a write failed.
 */
#include "options/ui/frm_options.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>

#include "commands/ui/frm_option3.h"
#include "options/ui/frm_option1.h"
#include "options/ui/frm_option2.h"
#include "options/ui/frm_option4.h"
#include "options/ui/frm_option6.h"
#include "options/ui/frm_option7.h"
#include "options/ui/place.h"
#include "platform/twips.h"
#include "shared/ui/field_labels.h"

namespace dravik {

namespace {

// These sizes are in twips, 1440 to an inch. They leave the pages 12075 - 2775 = 9300 across and
// 7125 - 735 = 6390 down.
constexpr twips_size frame_size{12075, 7125};
constexpr float list_panel_width = 2775;
constexpr float button_panel_height = 735;

// Callers give only the left edge. With a width of 1455, a button at 6360 ends at 7815, which
// leaves 225 before the next one at 8040.
QPushButton* bottom_button(const char* name, const char* caption, float left, QWidget* parent) {
    auto* made = place(new QPushButton(QString::fromUtf8(caption), parent), left, 240, 1455, 375);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

}  // namespace

// The prompts and the settings store are kept as references and must outlive the window; the look
// and the reloads are the window's own.
frm_options::frm_options(QWidget* parent, std::string program_folder, prompts& ui, settings_store& settings,
                         const dialog_look& look, options_reloads reloads)
    : QWidget(parent, Qt::Window),
      session_(std::make_unique<options_session>(std::move(program_folder))),
      ui_(ui),
      settings_(settings),
      look_(look),
      reloads_(std::move(reloads)) {
    setObjectName(QStringLiteral("frm_options"));
    setWindowTitle(QStringLiteral("Options"));
    // Closing destroys the window, so it must be created with new, and a pointer to it is no
    // longer good after Save, Defaults or Cancel has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips_to_pixels(frame_size.width), twips_to_pixels(frame_size.height));
    // Without a screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred = geometry();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }

    auto* list_panel = new QFrame(this);
    list_panel->setObjectName(QStringLiteral("Picture1"));
    lvoptions_ = place(new QTreeWidget(list_panel), 120, 120, 2415, 5295);
    lvoptions_->setObjectName(QStringLiteral("lvoptions"));
    lvoptions_->setAccessibleName(QStringLiteral("Option pages"));
    lvoptions_->setHeaderLabels({QStringLiteral("Option")});
    lvoptions_->setRootIsDecorated(false);
    // The row's text is also its key: a click passes it to choose_page, which looks the page up by
    // it.
    for (const options_page_row& row : options_page_rows())
        if (row.listed) lvoptions_->addTopLevelItem(new QTreeWidgetItem({QString::fromUtf8(row.text.data(), static_cast<int>(row.text.size()))}));
    connect(lvoptions_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose_page(item->text(0)); });

    auto* button_panel = new QFrame(this);
    button_panel->setObjectName(QStringLiteral("Picture2"));
    connect(bottom_button("cmd_defaults", "Defaults", 6360, button_panel), &QPushButton::clicked, this,
            &frm_options::restore_defaults);
    connect(bottom_button("cmdsave", "Save", 8040, button_panel), &QPushButton::clicked, this, &frm_options::save);
    // Cancel only closes. The edits live in the session, so they are dropped with the window.
    connect(bottom_button("cmdcancel", "Cancel", 9720, button_panel), &QPushButton::clicked, this, &QWidget::close);

    // The panels keep their designed places; the pages sit to the right of the list above the buttons.
    const QRect client = rect();
    const int list_width = twips_to_pixels(list_panel_width);
    const int buttons_height = twips_to_pixels(button_panel_height);
    list_panel->setGeometry(0, 0, list_width, client.height() - buttons_height);
    button_panel->setGeometry(0, client.height() - buttons_height, client.width(), buttons_height);
    page_area_ = new QWidget(this);
    page_area_->setGeometry(list_width, 0, client.width() - list_width, client.height() - buttons_height);
    for (QFrame* panel : {list_panel, button_panel}) panel->setAutoFillBackground(true);

    // This comes before the first page is made. Pages such as frm_option6 call customize_form for
    // themselves, while frm_option7 sets its own palette.
    customize_form(*this, look_);
    // Needs at least one listed row, since topLevelItem(0) is null for an empty list.
    choose_page(lvoptions_->topLevelItem(0)->text(0));
}

frm_options::~frm_options() = default;

// Gives the page itself, not the scroll area around it, and asking for a page does not build it.
QWidget* frm_options::page(options_page page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second->widget();
}

void frm_options::choose_page(const QString& text) {
    const std::optional<options_page> chosen = find_options_page(text.toStdString());
    if (!chosen) return;
    // On first use the map adds a null entry, and the reference lets the assignment below fill it
    // in place.
    QScrollArea*& shown = pages_[*chosen];
    if (!shown) {
        shown = make_page(*chosen);
        // The room is named after the page it shows; a page made after the window was shown
        // pairs its own fields and captions.
        shown->setAccessibleName(text);
        pair_fields_with_labels(*shown->widget());
    }
    // Every page gets the same room, so the chosen one covers the others.
    const twips_size size = options_page_size(frame_size, list_panel_width, button_panel_height);
    shown->setGeometry(0, 0, twips_to_pixels(size.width), twips_to_pixels(size.height));
    // A child made after its parent was shown stays hidden until it is shown itself.
    shown->show();
    shown->raise();
    // These marks are set here and not taken back, so a page's copy stays marked after another
    // page is chosen.
    if (*chosen == options_page::syntax_coloring) session_->syntax_page_shown = true;
    if (*chosen == options_page::shortcuts) session_->shortcuts_page_shown = true;
    if (*chosen == options_page::custom_tags) session_->custom_tags_page_shown = true;
    // Keeps the list in step when the page was chosen from code. Setting the current item is not a
    // click, so choose_page is not entered again.
    const QList<QTreeWidgetItem*> items = lvoptions_->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty()) lvoptions_->setCurrentItem(items.front());
}

// A page larger than its room scrolls inside it.
QScrollArea* frm_options::make_page(options_page page) {
    const options_page_services services{*session_, ui_, look_};
    auto* room = new QScrollArea(page_area_);
    room->setFrameShape(QFrame::NoFrame);
    QWidget* content = nullptr;
    switch (page) {
        case options_page::editor: content = new frm_option2(room, services); break;
        case options_page::syntax_coloring: content = new frm_option1(room, services); break;
        case options_page::live_area: content = new frm_option4(room, services); break;
        case options_page::transfer_time: content = new frm_option5(room, services); break;
        case options_page::shortcuts: content = new frm_option6(room, services); break;
        case options_page::custom_tags: content = new frm_option7(room, services); break;
        case options_page::preview_in_browser:
            content = new frm_option3(room, {settings_, ui_, look_, reloads_.load_external_browsers});
            break;
    }
    // Pages that have named themselves keep their name.
    if (content->objectName().isEmpty()) content->setObjectName(QString::fromUtf8(options_page_window(page)));
    // Uniting with a square at the origin makes the size count from the page's corner. Controls
    // starting at 8 and 200 wide give a width of 208; their own 200 would cut off the last 8. A
    // page without controls still gets a size of 1 by 1. The controls must be in place by now.
    content->setMinimumSize(content->childrenRect().united(QRect(0, 0, 1, 1)).size());
    room->setWidget(content);
    // Opaque in the dialog colour, so the chosen page hides the ones behind it.
    content->setAutoFillBackground(true);
    // The viewport can be larger than the page, so it takes the page's colours for the part left
    // over.
    room->viewport()->setPalette(content->palette());
    return room;
}

// The browser list is stored once the files are written, so that a failed write leaves the whole
// dialog, that page included, to try again.
void frm_options::save() {
    const options_outcome outcome = session_->save(reloads_);
    if (!outcome.write_failed)
        if (auto* browsers = static_cast<frm_option3*>(page(options_page::preview_in_browser))) browsers->store_browser_list();
    finish(outcome);
}

// Works from the program folder alone, so the session's edits play no part and are dropped when
// the window closes.
void frm_options::restore_defaults() { finish(restore_default_options(session_->program_folder(), reloads_)); }

// Messages are shown even when the files were written, and before the window closes.
void frm_options::finish(const options_outcome& outcome) {
    for (const std::string& message : outcome.messages) ui_.show(message);
    if (!outcome.write_failed) close();
}

}  // namespace dravik
