/*
 * Builds the report window and fills it within one constructor call. The value labels are made
 * first, under fixed object names; measure() then saves the shown document to a chosen file, sizes
 * that file and what it depends on, and writes the figures into the labels it finds by those
 * names. Those names are the only link between layout and figures, so both sides must change
 * together. When the user backs out or a step fails, measure() returns early and the value boxes
 * keep their first captions.
 */
#include "tools/ui/document_weight.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "shared/paths_and_urls.h"
#include "shared/ui/dialog_controls.h"
#include "tools/page_weight.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The caption is what the box shows until measure() replaces it; the object name is what measure()
// and caption() search for.
QLabel* value_box(QWidget* owner, const char* name, const char* caption = "") {
    auto* box = plain_text(new QLabel(QString::fromUtf8(caption), owner));
    box->setObjectName(QString::fromUtf8(name));
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMinimumWidth(120);
    return box;
}

QGroupBox* figures_frame(QWidget* owner, const char* caption,
                         std::initializer_list<std::pair<const char*, QLabel*>> rows) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), owner);
    auto* grid = new QGridLayout(frame);
    int line = 0;
    for (const auto& [text, box] : rows) {
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(text), frame)), line, 0);
        // The boxes arrive as children of the window and move into the frame here. findChild
        // searches all levels, so they are still found by name from the window.
        box->setParent(frame);
        grid->addWidget(box, line++, 1);
    }
    return frame;
}

}  // namespace

document_weight::document_weight(const document_weight_services& services, QWidget* parent)
    : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("document_weight"));
    setWindowTitle(QStringLiteral("Document Weight"));
    // Closing destroys the window, so each opening builds a new one and measures again.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures_frame(this, "Document File Size",
                                    {{"Document size in KB:", value_box(this, "Label10")},
                                     {"Dependency files size in KB:", value_box(this, "Label11")},
                                     {"Total size in KB:", value_box(this, "Label12")}}));
    layout->addWidget(figures_frame(this, "Estimated download time",
                                    {{"14.4 Modem", value_box(this, "Label4", " sec")},
                                     {"28.8 Modem", value_box(this, "Label5", " sec")},
                                     {"56.6 Modem", value_box(this, "Label6", " sec")}}));
    layout->addWidget(plain_text(new QLabel(QStringLiteral("Dependencies"), this)));
    auto* list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("Size")});
    list->setRootIsDecorated(false);
    layout->addWidget(list, 1);
    auto* Label13 = plain_text(new QLabel(this));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setWordWrap(true);
    layout->addWidget(Label13);
    auto* close = push_button(this, "Command1", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    customize_form(*this, services.look);
    // Both sizes use 15 twips to the pixel: 7890 / 15 = 526 and 8250 / 15 = 550.
    resize(526, 550);  // 7890 x 8250 twips
    // Needs the size set above, as rect() supplies half the window. On a free area of 1920 x 1040
    // at the origin, (959, 519) less (262, 274) puts the corner at (697, 245). Without any screen
    // the position is left alone.
    if (const QScreen* on = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        move(on->availableGeometry().center() - rect().center());
    // Must come last, since it looks up labels by name. The services are used only during this
    // call and are not kept.
    measure(services);
}

QString document_weight::caption(const char* name) const {
    const auto* label = findChild<QLabel*>(QString::fromUtf8(name));
    return label ? label->text() : QString();
}

void document_weight::measure(const document_weight_services& services) {
    open_documents& documents = services.documents;
    const int slot = documents.current_doc_slot();
    // The question comes up only for a document without a file, and any answer but yes ends the
    // measuring.
    if (!documents.doc_has_file(slot) &&
        services.prompts.message_box("You have to save the document first.Do you want to save it now ?",
                                     message_buttons::yes_no, message_icon::none) != message_answer::yes)
        return;
    const std::optional<std::string> chosen = services.prompts.save_file({});
    if (!chosen || chosen->empty()) return;
    // One line end is added to the editor's text, so an empty document still passes on 2 bytes.
    const std::string text = std::string(documents.text_editor().text()) + "\r\n";
    auto* Label13 = findChild<QLabel*>(QStringLiteral("Label13"));
    const std::string failed = services.write_page(*chosen, text);
    if (!failed.empty()) {
        services.prompts.show("Error while saving file " + *chosen + " : " + failed, message_icon::warning);
        Label13->setText(QStringLiteral("Error: File  Not Found "));
        return;
    }
    // Reached only after a successful write, so a failed save leaves the document's path and file
    // flag as they were.
    documents.set_doc_file_path(slot, *chosen);
    documents.set_doc_has_file(slot, true);
    std::error_code error;
    const auto size = std::filesystem::file_size(*chosen, error);
    // Relative names are taken from the folder of the file just written.
    const dependency_scan scan = scan_dependencies(documents.text_editor().text(), get_directory_from_path(*chosen));
    // A failed scan withholds the figures only: the file stays written and the document keeps its
    // new path.
    if (scan.failed) {
        Label13->setText(QString::fromUtf8(scan.failure));
        return;
    }
    Label13->setText(QString::fromUtf8(scan.lines));
    const QString point = QLocale().decimalPoint();
    // A locale whose decimal sign is a comma gets a comma in the figures; a sign longer than one
    // character falls back to a full stop.
    const page_weight_figures figures = weigh_page(static_cast<std::int64_t>(size), scan.total_bytes,
                                                   point.size() == 1 ? point.at(0).toLatin1() : '.');
    // The pairs refer to strings inside figures, which must outlive them. Each name has to be one
    // given in the constructor, because the label found is used directly.
    const std::pair<const char*, const std::string&> boxes[] = {
        {"Label10", figures.document_kb}, {"Label11", figures.dependencies_kb}, {"Label12", figures.total_kb},
        {"Label4", figures.times[0]},     {"Label5", figures.times[1]},         {"Label6", figures.times[2]}};
    for (const auto& [name, value] : boxes) findChild<QLabel*>(QString::fromUtf8(name))->setText(QString::fromUtf8(value));
}

}  // namespace dravik
