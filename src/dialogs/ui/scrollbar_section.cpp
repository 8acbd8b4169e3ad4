/*
 * Lets the user set seven scrollbar colours, with the text boxes holding the state that colours()
 * reports. Any change to a box, typed or chosen, repaints the button beside it and queues a new
 * preview page; rewrites run one after another, each finished one starting the latest page still
 * waiting. An event filter on the row widgets swaps the help picture as the pointer moves. Help
 * picture and preview share one place in the layout, and a button switches between them.
 */
#include "dialogs/ui/scrollbar_section.h"

#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/ui/scrollbar_help_pictures.h"
#include "shared/colour_codes.h"
#include "shared/hand_over_values.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

using namespace std::chrono_literals;

// The two captions are also the switch's state: toggle_preview() reads the button's text to learn
// what is showing.
constexpr const char* show_caption = "Show Preview";
constexpr const char* hide_caption = "Hide Preview";
constexpr const char* row_property = "scrollbar_row";

// Gives names such as "txtsbcol_3" for the fourth row.
QString indexed_name(const char* name, std::size_t index) {
    return QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(index);
}

// The text as a script literal, through JSON, so that nothing in it leaves the string.
QString script_string(const std::string& text) {
    // A JSON document takes an array or object at its top, so the text travels in an array of one
    // and the script picks it out again: red becomes ["red"][0].
    const QByteArray json = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json) + QStringLiteral("[0]");
}

}  // namespace

scrollbar_section::scrollbar_section(scrollbar_section_services services, QWidget* parent)
    : QGroupBox(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("Frame5"));
    chkcustomsb_ = new QCheckBox(QStringLiteral("Custom Scrollbar"), this);
    chkcustomsb_->setObjectName(QStringLiteral("chkcustomsb"));

    auto* rows = new QGridLayout;
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i) {
        const scrollbar_colour_row& row = scrollbar_colour_rows[i];
        label19_[i] = plain_text(new QLabel(QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())), this));
        label19_[i]->setObjectName(indexed_name("Label19", i));
        txtsbcol_[i] = line_edit(this, "txtsbcol", 80);
        txtsbcol_[i]->setObjectName(indexed_name("txtsbcol", i));
        cmdsbch_[i] = new QPushButton(this);
        cmdsbch_[i]->setObjectName(indexed_name("cmdsbch", i));
        cmdsbch_[i]->setFixedSize(24, 22);
        for (QWidget* member : {static_cast<QWidget*>(label19_[i]), static_cast<QWidget*>(txtsbcol_[i]),
                                static_cast<QWidget*>(cmdsbch_[i])}) {
            // The filter finds the row through this property. Mouse tracking is needed as well,
            // since without it a widget gets move events only while a button is held.
            member->setProperty(row_property, static_cast<int>(i));
            member->setMouseTracking(true);
            member->installEventFilter(this);
        }
        // Indexes 0 to 3 on the left, 4 to 6 on the right.
        const int line = static_cast<int>(i < 4 ? i : i - 4);
        const int column = i < 4 ? 0 : 3;
        rows->addWidget(label19_[i], line, column);
        rows->addWidget(txtsbcol_[i], line, column + 1);
        rows->addWidget(cmdsbch_[i], line, column + 2);
        connect(cmdsbch_[i], &QPushButton::clicked, this, [this, i] { choose_colour(i); });
        // textChanged also fires for setText(), so a colour set by the program takes the same path
        // as a typed one.
        connect(txtsbcol_[i], &QLineEdit::textChanged, this, [this, i] { colour_changed(i); });
    }

    imgsbhelp_ = plain_text(new QLabel(this));
    imgsbhelp_->setObjectName(QStringLiteral("imgsbhelp"));
    imgsbhelp_->setAlignment(Qt::AlignCenter);
    imgsbhelp_->setPixmap(scrollbar_help_picture(""));
    wbsb_ = new dialog_preview(this);
    wbsb_->setObjectName(QStringLiteral("wbsb"));
    auto* place = new QWidget(this);
    // The fixed size keeps the layout still when help and preview change places.
    place->setFixedSize(scrollbar_help_width + 40, scrollbar_help_height);
    help_or_preview_ = new QStackedLayout(place);
    help_or_preview_->addWidget(imgsbhelp_);
    help_or_preview_->addWidget(wbsb_);
    help_or_preview_->setCurrentWidget(imgsbhelp_);
    cmdsbpreview_ = push_button(this, "cmdsbpreview", QString::fromUtf8(show_caption));

    auto* left = new QVBoxLayout;
    left->addLayout(rows);
    left->addStretch(1);
    left->addWidget(cmdsbpreview_, 0, Qt::AlignLeft);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(place, 0, Qt::AlignTop);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(chkcustomsb_);
    whole->addLayout(columns);

    connect(chkcustomsb_, &QCheckBox::toggled, this, [this](bool on) { set_rows_enabled(on); });
    connect(cmdsbpreview_, &QPushButton::clicked, this, [this] { toggle_preview(); });
    // Design mode belongs to the document, so it is set again after each completed load.
    connect(wbsb_, &web_view::document_complete, this, [this](bool) { wbsb_->set_design_mode(true); });
}

// Waits in a local event loop that ends at the page's completion or at the time limit, whichever
// comes first. Other events are handled meanwhile, so calls into this object can happen during the
// wait.
void scrollbar_section::load_blank_page(std::chrono::milliseconds limit) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Connected before the page is written, so that its completion is not missed.
    const QMetaObject::Connection loaded = connect(wbsb_, &web_view::document_complete, &loop, &QEventLoop::quit);
    // A page of the program's own scheme, which a rewrite can fetch its text beside.
    wbsb_->write_document("<html><head></head><body></body></html>");
    timer.start(limit);
    loop.exec();
    disconnect(loaded);
}

bool scrollbar_section::custom_scrollbar() const { return chkcustomsb_->isChecked(); }

// Gives the texts in row order, whether or not the custom scrollbar box is ticked; callers ask
// custom_scrollbar() for that.
scrollbar_colours scrollbar_section::colours() const {
    scrollbar_colours texts;
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i) texts[i] = text_of(*txtsbcol_[i]);
    return texts;
}

// Only watches: the event goes on to the base class, so the boxes and buttons still react to the
// pointer as usual.
bool scrollbar_section::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QVariant row = watched->property(row_property);
        if (row.isValid()) show_help(static_cast<std::size_t>(row.toInt()));
    }
    return QGroupBox::eventFilter(watched, event);
}

void scrollbar_section::show_help(std::size_t index) {
    const std::string_view key = scrollbar_colour_rows[index].help_key;
    // Move events come in quick succession, so the picture is redrawn only when the pointer
    // reaches a row with another key.
    if (imgsbhelp_->property("help_key").toString() == QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
        return;
    imgsbhelp_->setPixmap(scrollbar_help_picture(key));
    imgsbhelp_->setProperty("help_key", QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

void scrollbar_section::choose_colour(std::size_t index) {
    // A cancelled chooser leaves the box and the button as they were.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    const QString chosen = QString::fromStdString(services_.hand_over.chosen_color_text);
    // Changing the text runs colour_changed() at once, which paints the button from the text. The
    // line after it then paints the chooser's own colour value, which therefore has the last word.
    if (txtsbcol_[index]->text() != chosen) txtsbcol_[index]->setText(chosen);
    paint_colour_swatch(*cmdsbch_[index], services_.hand_over.chosen_color_value);
    refresh_preview();
}

void scrollbar_section::colour_changed(std::size_t index) {
    paint_colour_swatch(*cmdsbch_[index], html_code_to_color(text_of(*txtsbcol_[index])));
    refresh_preview();
}

void scrollbar_section::set_rows_enabled(bool enabled) {
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i) {
        label19_[i]->setEnabled(enabled);
        txtsbcol_[i]->setEnabled(enabled);
        cmdsbch_[i]->setEnabled(enabled);
    }
    // The preview button follows the rows, but what is showing stays: a preview open at that
    // moment remains open.
    cmdsbpreview_->setEnabled(enabled);
}

void scrollbar_section::toggle_preview() {
    const bool showing = cmdsbpreview_->text() == QString::fromUtf8(show_caption);
    help_or_preview_->setCurrentWidget(showing ? static_cast<QWidget*>(wbsb_) : static_cast<QWidget*>(imgsbhelp_));
    cmdsbpreview_->setText(QString::fromUtf8(showing ? hide_caption : show_caption));
}

// The page is built from the boxes now but may be written later. While a rewrite is running, a
// newer page replaces the waiting one: if "r" is being written as "re" and then "red" are typed,
// "re" is never written.
void scrollbar_section::refresh_preview() {
    waiting_page_ = scrollbar_preview_page(colours());
    if (!refreshing_) start_refresh();
}

void scrollbar_section::start_refresh() {
    if (!waiting_page_) return;
    // Set before the rewrite begins, so that a change arriving meanwhile waits in
    // refresh_preview() instead of starting a second one.
    refreshing_ = true;
    const std::string page = std::move(*waiting_page_);
    // Moving the string out leaves the optional still engaged, so without this reset the next call
    // would take an emptied page as waiting.
    waiting_page_.reset();
    wbsb_->rewrite_document(page, [this](std::optional<QPoint> written) {
        if (written) {
            QString script = QStringLiteral("document.designMode = 'on';");
            // Read when the rewrite has finished, not when it was queued, so the preview takes the
            // background box's text as it stands then.
            const std::string background = services_.page_background ? services_.page_background() : std::string();
            if (!background.empty()) script += QStringLiteral("document.bgColor = %1;").arg(script_string(background));
            wbsb_->run_script(script.toStdString());
        }
        // Cleared whether or not the page was written, since otherwise one failed rewrite would
        // stop all later ones. The call that follows takes up a waiting page or returns at once.
        refreshing_ = false;
        start_refresh();
    });
}

}  // namespace dravik
