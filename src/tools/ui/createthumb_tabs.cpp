// The four tabs of the wizard's second phase.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "shared/ui/text_stepper.h"
#include "tools/ui/createthumb.h"
#include "tools/ui/named_control.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The arrows read their field as a 16-bit whole number, as the other count fields do.
constexpr int largest_stepped = 32767;

// The control has no parent yet; like the others made by these helpers, it gets one when the
// layout holding it is set on a widget, which then owns it.
QLineEdit* text_field(const char* name, const char* text = "") {
    return named(new QLineEdit(QString::fromUtf8(text)), name);
}

// The arrows start from 0 as the lowest value. The inner text field gets a name of its own, so
// that both can be found: "txtsize" for the stepper and "txtsize_text" for its field.
text_stepper* stepper(const char* name, const char* text, int maximum, int step) {
    auto* made = named(new text_stepper(0, maximum, step), name);
    made->field().setObjectName(QString::fromUtf8(name) + "_text");
    made->setText(QString::fromUtf8(text));
    return made;
}

QLabel* label(const char* text) { return plain_text(new QLabel(QString::fromUtf8(text))); }

// The button is ticked here, before a caller can connect to it, so the starting choice sends no
// signal to the wizard.
QRadioButton* option(const char* name, const char* caption, bool selected = false) {
    auto* made = named(new QRadioButton(QString::fromUtf8(caption)), name);
    made->setChecked(selected);
    return made;
}

QPushButton* colour_button(const char* name) {
    auto* made = named(new QPushButton, name);
    made->setFixedSize(28, 22);
    made->setToolTip(QStringLiteral("Choose a colour"));
    return made;
}

// "Same as HTML page", "Web Address " with its text and "Relative" with its text.
QGroupBox* location_frame(const char* caption, const char* prefix, QRadioButton*& web, QLineEdit*& web_text,
                          QRadioButton*& relative, QLineEdit*& relative_text) {
    // Joins the control names from their parts: "opt", "ori" and "web" give "optoriweb". The
    // joined bytes live until the end of the statement that calls this, so the pointer from
    // constData() may be passed on there but must not be kept.
    const auto name = [prefix](const char* kind, const char* what) { return QByteArray(kind) + prefix + what; };
    auto* frame = new QGroupBox(QString::fromUtf8(caption));
    auto* grid = new QGridLayout(frame);
    // Ticked at the start and not handed back: the caller recognises this choice by the other two
    // being off. The three buttons share the frame as parent, which makes them exclusive among
    // themselves and independent of another frame's buttons.
    grid->addWidget(option(name("opt", "same").constData(), "Same as HTML page", true), 0, 0);
    web = option(name("opt", "web").constData(), "Web Address ");
    web_text = text_field(name("txt", "web").constData(), "http://");
    relative = option(name("opt", "rel").constData(), "Relative");
    relative_text = text_field(name("txt", "rel").constData());
    grid->addWidget(web, 1, 0);
    grid->addWidget(web_text, 1, 1);
    grid->addWidget(relative, 2, 0);
    grid->addWidget(relative_text, 2, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

}  // namespace

// Size, output folder and file naming of the thumbnails. The two option pairs lie in separate
// group boxes, so choosing a suffix does not clear the choice between percent and custom size.
QWidget* createthumb::build_main_tab() {
    auto* tab = new QWidget;
    auto* properties = new QGroupBox(QStringLiteral("Thumbnail's Properties"));
    // Starts at 90, and the arrows move by 10 up to 100. The validator lets only digits be typed,
    // but its pattern also accepts an empty field and sets no upper limit, so the text still has
    // to be checked when it is used.
    txtquality_ = stepper("txtquality", "90", 100, 10);
    txtquality_->field().setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &txtquality_->field()));
    optpercent_ = option("optpercent", "Size in % Percent:", true);
    txtsize_ = stepper("txtsize", "20", largest_stepped, 10);
    // Kept as a local because "Custom" is simply the percent option being off, which is how
    // read_settings and size_mode_changed see it.
    QRadioButton* optcustom = option("optcustom", "Custom:");
    lblwidth_ = label("Width:");
    lblheight_ = label("Height:");
    txtwidth_ = text_field("txtwidth");
    txtheight_ = text_field("txtheight");
    auto* grid = new QGridLayout(properties);
    grid->addWidget(label("Thumbnail's Quality %:"), 0, 0);
    grid->addWidget(txtquality_, 0, 1);
    grid->addWidget(optpercent_, 1, 0);
    grid->addWidget(txtsize_, 1, 1);
    auto* custom = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{lblwidth_, txtwidth_, lblheight_, txtheight_}) custom->addWidget(part);
    grid->addWidget(optcustom, 2, 0);
    grid->addLayout(custom, 2, 1);
    // One connection covers both directions: ticking "Custom" unticks the percent button, which
    // then reports the change itself.
    connect(optpercent_, &QRadioButton::toggled, this, &createthumb::size_mode_changed);

    txtthdir_ = text_field("txtthdir");
    auto* cmdchoose2 = named(new QPushButton(QStringLiteral("Choose")), "cmdchoose2");
    connect(cmdchoose2, &QPushButton::clicked, this, &createthumb::cmdchoose2_Click);
    auto* folder = new QHBoxLayout;
    folder->addWidget(txtthdir_, 1);
    folder->addWidget(cmdchoose2);

    auto* naming = new QGroupBox(QStringLiteral("Thumbnails filename"));
    txtprefix_ = text_field("txtprefix", "thumb_");
    // Only the suffix button is kept as a member; when it is off, the prefix applies. Both texts
    // are passed on in either case.
    optsuffix_ = option("optsuffix", "Use suffix");
    txtsuffix_ = text_field("txtsuffix", "_thumb");
    auto* names = new QGridLayout(naming);
    names->addWidget(option("optprefix", "Use prefix", true), 0, 0);
    names->addWidget(txtprefix_, 0, 1);
    names->addWidget(optsuffix_, 1, 0);
    names->addWidget(txtsuffix_, 1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(properties);
    layout->addWidget(label("Thumbnails Output Directory"));
    layout->addLayout(folder);
    layout->addWidget(naming);
    layout->addStretch(1);
    return tab;
}

// The page's name, folder, layout and colours. The page option starts ticked, and the folder
// starts empty so that the first choice of a thumbnails folder can fill it in.
QWidget* createthumb::build_page_tab() {
    auto* tab = new QWidget;
    genhtml_ = named(new QCheckBox(QStringLiteral("Generate HTML Page")), "genhtml");
    genhtml_->setChecked(true);
    auto* result = new QGroupBox(QStringLiteral("Result Properties"));
    txtfilename_ = text_field("txtfilename", "thumbnails.html");
    txthtmldir_ = text_field("txthtmldir");
    auto* cmdhtmldir = named(new QPushButton(QStringLiteral("Choose")), "cmdhtmldir");
    connect(cmdhtmldir, &QPushButton::clicked, this, &createthumb::cmdhtmldir_Click);
    txtimperrow_ = stepper("txtimperrow", "4", largest_stepped, 1);
    txttitle_ = text_field("txttitle");
    txtbackg_ = text_field("txtbackg");
    QPushButton* cmdcolor = colour_button("cmdcolor");
    // The button is a local, so its pointer is captured by value; it stays valid because the
    // button belongs to the window. The field is reached through this at the time of the click.
    connect(cmdcolor, &QPushButton::clicked, this, [this, cmdcolor] { choose_colour(*txtbackg_, *cmdcolor); });

    auto* border = new QGroupBox(QStringLiteral("Table Border"));
    txtcolor_ = text_field("txtcolor");
    QPushButton* cmdtcolor = colour_button("cmdtcolor");
    // Same handler as above with the other pair, so the chosen colour lands in the table's field
    // and paints the button next to it.
    connect(cmdtcolor, &QPushButton::clicked, this, [this, cmdtcolor] { choose_colour(*txtcolor_, *cmdtcolor); });
    txtborder_ = stepper("txtborder", "1", largest_stepped, 1);
    auto* border_grid = new QGridLayout(border);
    border_grid->addWidget(label("Color:"), 0, 0);
    border_grid->addWidget(txtcolor_, 0, 1);
    border_grid->addWidget(cmdtcolor, 0, 2);
    border_grid->addWidget(label("Width:"), 1, 0);
    border_grid->addWidget(txtborder_, 1, 1);

    auto* grid = new QGridLayout(result);
    grid->addWidget(label("Result HTML Filename:"), 0, 0);
    grid->addWidget(txtfilename_, 0, 1);
    grid->addWidget(label("Result HTML Directory:"), 1, 0);
    grid->addWidget(txthtmldir_, 1, 1);
    grid->addWidget(cmdhtmldir, 1, 2);
    grid->addWidget(label("Images per Row:"), 2, 0);
    grid->addWidget(txtimperrow_, 2, 1);
    grid->addWidget(label("Page Title:"), 3, 0);
    grid->addWidget(txttitle_, 3, 1);
    grid->addWidget(label("Background Color:"), 4, 0);
    grid->addWidget(txtbackg_, 4, 1);
    grid->addWidget(cmdcolor, 4, 2);
    grid->addWidget(border, 5, 0, 1, 3);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(genhtml_);
    layout->addWidget(result);
    layout->addStretch(1);
    return tab;
}

// Splitting into several pages starts switched off. The rows field stays enabled regardless, and
// read_settings passes its text on together with the unticked state.
QWidget* createthumb::build_pages_tab() {
    auto* tab = new QWidget;
    genmultiple_ = named(new QCheckBox(QStringLiteral("Generate Multiple Pages")), "genmultiple");
    txtrowspage_ = stepper("txtrowspage", "4", largest_stepped, 1);
    auto* links = named(new QCheckBox(QStringLiteral("Add Links between Pages")), "Check2");
    auto* next = named(new QCheckBox(QStringLiteral("Add \"Next Page\" Links")), "Check3");
    links->setChecked(true);
    next->setChecked(true);
    auto* rows = new QHBoxLayout;
    rows->addWidget(label("Rows per Page:"));
    rows->addWidget(txtrowspage_);
    rows->addStretch(1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(genmultiple_);
    layout->addLayout(rows);
    layout->addWidget(links);
    layout->addWidget(next);
    layout->addStretch(1);
    return tab;
}

// Two frames of the same make, one for the originals and one for the thumbnails, each with its own
// choice. location_frame sets the members through its reference parameters, so they hold no usable
// pointers until this has run; read_settings relies on that.
QWidget* createthumb::build_folders_tab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(location_frame("Original Images Directory", "ori", optoriweb_, txtoriweb_, optorirel_, txtorirel_));
    layout->addWidget(
        location_frame("Thumbnails Directory", "thumb", optthumbweb_, txtthumbweb_, optthumbrel_, txtthumbrel_));
    layout->addStretch(1);
    return tab;
}

}  // namespace dravik
