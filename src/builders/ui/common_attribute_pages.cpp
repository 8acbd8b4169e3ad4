/*
 * Adds three pages of common attributes to a builder's tab widget and reads their fields back as
 * one set of values. The events page is the part with state: one script box serves every event,
 * and choose_event exchanges its text with the store when the selection changes, when the box
 * loses focus or when the page is left, as far as the setup asks for it. The tab widget must
 * outlive the calls made here, since the fields live on its pages.
 */
#include "builders/ui/common_attribute_pages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The page owns both the box and the layout, so neither needs deleting by the caller.
QGroupBox* page_frame(QWidget* page, const char* name) {
    auto* box = new QGroupBox(page);
    box->setObjectName(QString::fromUtf8(name));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    return box;
}

void fill_choices(QComboBox& box, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) box.addItem(QString::fromStdString(entry));
    // The length is passed along because a string view need not end in a NUL.
    const QString start = QString::fromUtf8(default_choice.data(), static_cast<qsizetype>(default_choice.size()));
    // The match must be exact in case and length. When the entries lack the default, it is put in
    // as typed text, which only an editable box accepts.
    const int at = box.findText(start, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        box.setCurrentIndex(at);
    else
        box.setEditText(start);
}

}  // namespace

// The tab widget becomes the parent and deletes this object with itself. The store is made from
// the member setup_, because the parameter has been moved from by then.
common_attribute_pages::common_attribute_pages(QTabWidget& tabs, common_pages_setup setup)
    : QObject(&tabs), tabs_(tabs), setup_(std::move(setup)), store_(make_event_store(setup_.events)) {
    tabs_.addTab(build_css_page(), QStringLiteral("CSS/Accessibility"));
    // The index is kept to recognise this page later, so a tab put in before it or moved across it
    // would make the comparison in page_switched wrong.
    events_page_ = tabs_.addTab(build_events_page(), QStringLiteral("Events"));
    tabs_.addTab(build_international_page(), QStringLiteral("International"));
    // Read before the signal is connected: adding the first tab to an empty widget changes the
    // current page, and that must not count as leaving one.
    shown_page_ = tabs_.currentIndex();
    connect(&tabs_, &QTabWidget::currentChanged, this, &common_attribute_pages::page_switched);
}

QWidget* common_attribute_pages::build_css_page() {
    auto* page = new QWidget;
    QGroupBox* box = page_frame(page, "frmtext_1");
    auto* form = new QFormLayout(box);
    // Makes the edit and its row in one go; the rows stand in the order of the calls below.
    const auto field = [&](const char* name, const char* label) {
        QLineEdit* edit = line_edit(box, name, 260);
        form->addRow(plain_text(new QLabel(QString::fromUtf8(label))), edit);
        return edit;
    };
    txtallclass_ = field("txtallclass", "Class:");
    txtallid_ = field("txtallid", "ID:");
    txtalltitile_ = field("txtalltitile", "Title:");
    txtallstyle_ = field("txtallstyle", "Style:");
    // These two fields exist only when the setup asks for them, so values() tests their pointers
    // before reading.
    if (setup_.access_key_and_tab_index) {
        txtallaccesskey_ = field("txtallaccesskey", "Access Key:");
        txtalltabindex_ = field("txtalltabindex", "Tab Index:");
    }
    return page;
}

QWidget* common_attribute_pages::build_events_page() {
    auto* page = new QWidget;
    QGroupBox* box = page_frame(page, "frmtext_2");
    auto* column = new QVBoxLayout(box);
    auto* explanation_row = new QHBoxLayout;
    explanation_row->addWidget(plain_text(new QLabel(QStringLiteral("Explanation:"), box)), 0, Qt::AlignTop);
    lbleventexpl_ = plain_text(new QLabel(box));
    lbleventexpl_->setObjectName(QStringLiteral("lbleventexpl"));
    lbleventexpl_->setWordWrap(true);
    // Room for three lines is kept even while the explanation is empty or short.
    lbleventexpl_->setMinimumHeight(lbleventexpl_->fontMetrics().lineSpacing() * 3);
    lbleventexpl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanation_row->addWidget(lbleventexpl_, 1);
    column->addLayout(explanation_row);
    auto* row = new QHBoxLayout;
    lstevents_ = new QListWidget(box);
    lstevents_->setObjectName(QStringLiteral("lstevents"));
    lstevents_->setAccessibleName(QStringLiteral("Events"));
    lstevents_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstevents_->setMaximumWidth(150);
    // Rows follow the order of setup_.events, which also fills the store, so a row number can
    // serve as the index of its event.
    for (const event_entry& event : setup_.events)
        lstevents_->addItem(QString::fromUtf8(event.name.data(), static_cast<qsizetype>(event.name.size())));
    // The page starts with no event chosen, and choose_event then passes on an empty row.
    lstevents_->setCurrentRow(-1);
    txteventaction_ = new QPlainTextEdit(box);
    txteventaction_->setObjectName(QStringLiteral("txteventaction"));
    // No caption stands by the box: the reader names it after what it holds.
    txteventaction_->setAccessibleName(QStringLiteral("Script of the chosen event"));
    row->addWidget(lstevents_);
    row->addWidget(txteventaction_, 1);
    column->addLayout(row, 1);
    if (setup_.choosing_events) {
        // The box's loss of focus has no signal to connect to, so it is caught in eventFilter.
        txteventaction_->installEventFilter(this);
        connect(lstevents_, &QListWidget::itemSelectionChanged, this, &common_attribute_pages::choose_event);
    }
    return page;
}

QWidget* common_attribute_pages::build_international_page() {
    auto* page = new QWidget;
    QGroupBox* box = page_frame(page, "Frame3");
    auto* form = new QFormLayout(box);
    cmblang_ = editable_combo(box, "cmblang");
    cmblang_->setMinimumWidth(200);
    fill_choices(*cmblang_, setup_.languages);
    form->addRow(plain_text(new QLabel(QStringLiteral("Language:"))), cmblang_);
    cmbtextdir_ = editable_combo(box, "cmbtextdir");
    cmbtextdir_->setMinimumWidth(200);
    fill_choices(*cmbtextdir_, setup_.directions);
    form->addRow(plain_text(new QLabel(QStringLiteral("Text Direction:"))), cmbtextdir_);
    return page;
}

// Reads the fields as they stand at the moment of the call; scripts of events are not part of the
// result.
common_attribute_values common_attribute_pages::values() const {
    common_attribute_values read;
    // Without the field, the value keeps what a fresh common_attribute_values holds.
    if (txtallaccesskey_) read.access_key = text_of(*txtallaccesskey_);
    read.id = text_of(*txtallid_);
    read.class_name = text_of(*txtallclass_);
    if (txtalltabindex_) read.tab_index = text_of(*txtalltabindex_);
    read.style = text_of(*txtallstyle_);
    read.title = text_of(*txtalltitile_);
    read.language = text_of(*cmblang_);
    read.direction = text_of(*cmbtextdir_);
    return read;
}

// Runs for a changed selection, a loss of focus and a page switch alike. This test matters for the
// last one, which does not depend on choosing_events.
void common_attribute_pages::choose_event() {
    if (!setup_.choosing_events) return;
    const QList<QListWidgetItem*> selected = lstevents_->selectedItems();
    std::optional<std::size_t> row;
    if (!selected.isEmpty()) row = static_cast<std::size_t>(lstevents_->row(selected.front()));
    // The box still holds the text typed before the new choice was made, so it must be read here,
    // before setPlainText replaces it.
    const std::optional<event_shown> shown =
        select_event_entry(store_, row, txteventaction_->toPlainText().toStdString());
    // Without an answer, both the explanation and the script box stay as they are.
    if (!shown) return;
    lbleventexpl_->setText(QString::fromStdString(shown->explanation));
    const QString action = QString::fromStdString(shown->action);
    // The same text put back would move the caret to the start of the box.
    if (txteventaction_->toPlainText() != action) txteventaction_->setPlainText(action);
}

bool common_attribute_pages::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast below is valid only for a focus event.
    if (watched == txteventaction_ && event->type() == QEvent::FocusOut) {
        // Leaving the window for a moment, or the box's own menu, is no move to another control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) choose_event();
    }
    // The base class's answer is returned after the extra work, so the box still gets the focus
    // event and handles it as usual.
    return QObject::eventFilter(watched, event);
}

void common_attribute_pages::page_switched(int index) {
    // The signal carries only the new index, so the page being left must be taken from shown_page_
    // before that is overwritten.
    const int left = shown_page_;
    shown_page_ = index;
    if (setup_.leaving_events_stores && left == events_page_) choose_event();
    // Sent after choose_event, so a listener finds the script of the page just left already handed
    // over.
    emit page_changed(index);
}

}  // namespace dravik
