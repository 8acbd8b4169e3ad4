// The table wizard's controls: the three tabs, the thirteen style frames and their fields, each
// bound to its member of the wizard's settings.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "platform/qt_text.h"
#include "shared/html_colours.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/text_stepper.h"
#include "tables/ui/tableins.h"
#include "platform/ui/plain_text.h"

namespace dravik {
namespace {

// Suggestions for the alignment boxes. Those boxes are editable, so a settings value outside this
// list is still shown and read back as it stands.
const QStringList alignments{"left", "center", "right", "justify", "char"};
const QStringList text_style_names{"Bold", "Italic", "Bold Italic", "Underline"};

// Makes a titled box with a tight grid inside and hands the grid back through the reference, so a
// caller's null pointer is set once this returns. The parent owns the box and the box owns the
// grid. The box gets no position here: callers call setGeometry, or put the box into another grid.
QGroupBox* group(QWidget& parent, const char* caption, QGridLayout*& grid) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), &parent);
    grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return box;
}

}  // namespace

// Binds a line edit to one settings member. texts_ keeps the member's address together with a
// reader and a writer for the box, so the member must stay where it is for as long as the entry is
// used.
QLineEdit* tableins::text_field(QGridLayout& grid, int row, int column, const char* name, std::string& value) {
    // The text goes in before textChanged is connected, so building the page asks for no preview.
    auto* field = new QLineEdit(qt_text(value));
    field->setObjectName(name);
    grid.addWidget(field, row, column);
    texts_.push_back({&value, [field] { return field->text().toStdString(); },
                      [field](const std::string& text) { field->setText(qt_text(text)); }});
    // The preview follows every field as it is typed.
    connect(field, &QLineEdit::textChanged, this, [this] { preview_if_ticked(); });
    return field;
}

// Works like text_field for an editable list, but connects no refresh: some callers want one only
// for a pick, others for every change of the text, and each connects its own.
QComboBox* tableins::combo(QGridLayout& grid, int row, int column, const char* name, std::string& value,
                           const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    // Without this, Enter in the box would add the typed text to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Set after the items, because the first item added to an empty box becomes current and puts
    // its own text in the edit field.
    box->setEditText(qt_text(value));
    grid.addWidget(box, row, column);
    texts_.push_back({&value, [box] { return box->currentText().toStdString(); },
                      [box](const std::string& text) { box->setEditText(qt_text(text)); }});
    return box;
}

// Registers the box in flags_ next to the member it stands for. No signal is connected, so a
// caller that wants the preview to follow the tick connects clicked itself.
QCheckBox* tableins::check(QGridLayout& grid, int row, int column, const char* name, const char* caption, bool& value) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(name);
    box->setChecked(value);
    grid.addWidget(box, row, column);
    flags_.push_back({&value, box});
    return box;
}

// Unlike check, this records nothing in flags_: a group of options may map to one bool or one
// number, so the caller keeps the returned button where it needs it. Options under the same parent
// exclude each other, which makes the grid they are added to decide the group.
QRadioButton* tableins::option(QGridLayout& grid, int row, int column, const char* name, const char* caption, bool checked) {
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    button->setChecked(checked);
    grid.addWidget(button, row, column);
    return button;
}

// Fills three neighbouring cells with label, field and swatch button, so the next free column is
// column + 3. The field is registered by text_field; the button has no entry of its own. face may
// be null and is kept in the pair for choose_colour. The pair is returned so that callers can
// change the widths.
tableins::colour_pair tableins::colour(QGridLayout& grid, int row, int column, const char* label, const char* field_name,
                                       const char* button_name, std::string& value, std::uint32_t* face) {
    grid.addWidget(plain_text(new QLabel(QString::fromUtf8(label))), row, column);
    colour_pair pair{text_field(grid, row, column + 1, field_name, value), new QPushButton, face};
    pair.field->setFixedWidth(64);
    pair.button->setObjectName(button_name);
    pair.button->setFixedSize(22, 20);
    // The button is reached with Tab only, so a click on it leaves the keyboard focus where it
    // was.
    pair.button->setFocusPolicy(Qt::TabFocus);
    grid.addWidget(pair.button, row, column + 2);
    // A given face wins over the text for the first painting. Text that does not parse as a colour
    // paints 0, which is black when a colour is red + 256 * green + 65536 * blue.
    paint_colour_swatch(*pair.button, face ? *face : parse_html_colour(value).value_or(0));
    // The pair is captured by value: it is a local of this method, while its pointers go on being
    // valid after the return.
    connect(pair.button, &QPushButton::clicked, this, [this, pair] { choose_colour(pair); });
    // A typed colour is a chosen one: the swatch shows it (and the gradient draws it).
    connect(pair.field, &QLineEdit::textChanged, this, [pair](const QString& text) {
        // While a name or code is half typed and does not parse yet, the swatch shows 0; it takes
        // the colour with the keystroke that completes the text.
        paint_colour_swatch(*pair.button, parse_html_colour(text.toStdString()).value_or(0));
    });
    return pair;
}

// Takes two rows, the caption in row and the box with its button in row + 1, so callers continue
// at row + 2. For example, folder(g, 2, ...) fills rows 2 and 3 and the next control stands in row
// 4.
void tableins::folder(QGridLayout& grid, int row, const char* field_name, const char* button_name, std::string& value) {
    grid.addWidget(plain_text(new QLabel(QStringLiteral("Directory where to put image files:"))), row, 0, 1, 3);
    QLineEdit* box = text_field(grid, row + 1, 0, field_name, value);
    // text_field has put the box into a single cell. It is taken out so that it can go back in
    // across two columns, beside the button in the third.
    grid.removeWidget(box);
    grid.addWidget(box, row + 1, 0, 1, 2);
    auto* browse = new QPushButton(QStringLiteral("Browse"));
    browse->setObjectName(button_name);
    grid.addWidget(browse, row + 1, 2);
    connect(browse, &QPushButton::clicked, this, [this, box] { choose_folder(*box); });
}

// Makes one hidden page for a table style. It is a child of the list's parent, so lst_style_ must
// exist before the first call. At 15 twips to the pixel, 5655 / 15 = 377 gives the width and 3720
// / 15 = 248 the left edge, while 3015 / 15 = 201 would be the height that is raised to 228.
QWidget* tableins::style_frame(const char* name, const char* caption) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), lst_style_->parentWidget());
    frame->setObjectName(name);
    // 5655 twips wide at 3720, 480 of the tab; taller than 3015 twips, as the larger font needs.
    frame->setGeometry(248, 8, 377, 228);
    // The frames share one rectangle, so two visible at once would cover each other; each starts
    // hidden.
    frame->hide();
    return frame;
}

QLabel* tableins::note(QGridLayout& grid, int row, const char* text) {
    auto* label = plain_text(new QLabel(QString::fromUtf8(text)));
    // The frame has a fixed width, and a long note on one line would not fit into it.
    label->setWordWrap(true);
    grid.addWidget(label, row, 0, 1, 3);
    return label;
}

void tableins::build_basic_tab(QWidget& page) {
    QGridLayout* size = nullptr;
    group(page, "", size)->setGeometry(8, 8, 190, 130);
    // Ties each caption to an object name and to the index of its entry in settings_.Text1. The
    // indices differ from the order of the rows, so a new row needs its own index and not its
    // position.
    const struct {
        const char* label;
        const char* name;
        std::size_t field;
    } counts[] = {{"Rows:", "Text1_0", rows_field},
                  {"Columns:", "Text1_8", columns_field},
                  {"Cell padding:", "Text1_5", padding_field},
                  {"Cell spacing:", "Text1_4", spacing_field}};
    // Does for a stepper what text_field does for a line edit: fill it, register it, then connect
    // the preview. The address of the Text1 element goes into texts_, so that element must not
    // move afterwards.
    const auto stepper = [this](QGridLayout& grid, int row, int column, const char* name, std::size_t field) {
        auto* number = new text_stepper(0, 10, 1);
        number->setObjectName(name);
        // The inner edit field gets a name of its own, such as Text1_0_text inside Text1_0, so the
        // two can be told apart when looked up by name.
        number->field().setObjectName(QString::fromUtf8(name) + "_text");
        number->setText(qt_text(settings_.Text1[field]));
        grid.addWidget(number, row, column);
        texts_.push_back({&settings_.Text1[field], [number] { return number->text().toStdString(); },
                          [number](const std::string& text) { number->setText(qt_text(text)); }});
        connect(number, &text_stepper::textChanged, this, [this] { preview_if_ticked(); });
    };
    int row = 0;
    for (const auto& count : counts) {
        size->addWidget(plain_text(new QLabel(QString::fromUtf8(count.label))), row, 0);
        // row moves on only here, after the label has used it, so label and stepper share a row: 0
        // for the first pair, 3 for the last.
        stepper(*size, row++, 1, count.name, count.field);
    }

    QGridLayout* width = nullptr;
    group(page, "", width)->setGeometry(204, 8, 180, 130);
    check(*width, 0, 0, "chk_width", "Width", settings_.chk_width);
    stepper(*width, 0, 1, "Text1_7", width_field);
    QComboBox* unit = combo(*width, 1, 1, "Combo1", settings_.Combo1, {"Percent", "Pixels"});
    unit->setAccessibleName(QStringLiteral("Width unit"));  // no caption stands beside it
    // activated is sent for a user's choice and not for setEditText, so writing a settings value
    // into the box causes no refresh.
    connect(unit, &QComboBox::activated, this, [this] { request_refresh(); });
    check(*width, 2, 0, "chk_border", "Border", settings_.chk_border);
    stepper(*width, 2, 1, "Text1_6", border_field);
    // An empty stretching row takes the spare height and keeps the rows above it together at the
    // top.
    width->setRowStretch(3, 1);

    QGridLayout* colours = nullptr;
    group(page, "Colors", colours)->setGeometry(390, 8, 242, 130);
    colour(*colours, 0, 0, "Background Color:", "txttablebc", "cmdtablebc", settings_.txttablebc);
    colour(*colours, 1, 0, "Text Color:", "txttabletxtc", "cmdtabletxtc", settings_.txttabletxtc);
    colours->setRowStretch(2, 1);
}

void tableins::build_colors_tab(QWidget& page) {
    // For boxes where only a choice by the user should refresh: neither typed letters nor a text
    // set by the program send activated.
    const auto refresh_on_pick = [this](QComboBox* box) {
        connect(box, &QComboBox::activated, this, [this] { preview_if_ticked(); });
    };
    // clicked, unlike toggled, is not sent by setChecked, so setting the ticks from the program
    // does not refresh.
    const auto refresh_on_click = [this](QCheckBox* box) {
        connect(box, &QCheckBox::clicked, this, [this] { preview_if_ticked(); });
    };
    // Each group has a background and a text colour.
    struct colour_names {
        const char* field;
        const char* button;
        // A reference, because text_field stores the address of what it is given. A copied string
        // here would leave texts_ pointing at a local that is gone once the tab is built.
        std::string& value;
    };
    // The braces make the two calls run from left to right, so the background field is created and
    // registered before the text field.
    const auto bg_and_text = [this](QGridLayout& grid, const colour_names& bg, const colour_names& text) {
        return std::pair{colour(grid, 0, 0, "Bg Color:", bg.field, bg.button, bg.value),
                         colour(grid, 1, 0, "Text Color:", text.field, text.button, text.value)};
    };
    auto& s = settings_;
    // The two groups differ only in their position, names and settings members. With a width of
    // 308 the first covers 4 to 312, and the second starts six pixels further on at 318 and ends
    // at 626.
    const struct {
        int x;
        const char* check_name;
        const char* caption;
        bool& ticked;
        const char* align_name;
        std::string& align;
        const char* style_name;
        std::string& style;
        colour_names bg, text;
    } ends[] = {{4, "chktoprow", "Top Row", s.chktoprow, "cmbaltalignfirst", s.cmbaltalignfirst, "cmbtoprowtextstyle",
                 s.cmbtoprowtextstyle, {"txttoprowbgc", "cmdtoprowbgc", s.txttoprowbgc}, {"txttoprowtc", "cmdtoprowtc", s.txttoprowtc}},
                {318, "chkleftcolumn", "Left Column", s.chkleftcolumn, "cmbleftcol_align", s.cmbleftcol_align, "cmbleftcol_tstyle",
                 s.cmbleftcol_tstyle, {"txtleftcol_bc", "cmdleftcol_bc", s.txtleftcol_bc}, {"txtleftcol_tc", "cmdleftcol_tc", s.txtleftcol_tc}}};
    for (const auto& end : ends) {
        QGridLayout* grid = nullptr;
        group(page, "", grid)->setGeometry(end.x, 4, 308, 118);
        grid->setHorizontalSpacing(3);
        QCheckBox* ticked = check(*grid, 0, 0, end.check_name, end.caption, end.ticked);
        grid->addWidget(ticked, 0, 0, 1, 2);
        refresh_on_click(ticked);
        grid->addWidget(plain_text(new QLabel(QStringLiteral("Alignment:"))), 1, 0);
        QComboBox* align = combo(*grid, 1, 1, end.align_name, end.align, alignments);
        refresh_on_pick(align);
        grid->addWidget(plain_text(new QLabel(QStringLiteral("Text Style:"))), 2, 0);
        QComboBox* style = combo(*grid, 2, 1, end.style_name, end.style, text_style_names);
        refresh_on_pick(style);
        for (QComboBox* box : {align, style}) box->setFixedWidth(80);
        auto* colours = new QGridLayout;
        // The inner grid joins the outer one before it is filled, so its widgets get the group box
        // as parent when they are added. It spans rows 1 and 2, which puts the two colours beside
        // the alignment and the text style.
        grid->addLayout(colours, 1, 2, 2, 1);
        colours->setHorizontalSpacing(3);
        const auto [bg, text] = bg_and_text(*colours, end.bg, end.text);
        // Narrower than the 64 pixels colour gives, as these fields share the group's width with
        // two lists.
        for (QLineEdit* field : {bg.field, text.field}) field->setFixedWidth(58);
    }
    const struct {
        int x;
        const char* caption;
        colour_names bg, text;
    } alternating[] = {{4, "First Color", {"txtfirstbc", "cmdfirstbc", s.txtfirstbc}, {"txtfirst_tc", "cmdfirst_tc", s.txtfirst_tc}},
                       {318, "Second Color", {"txtsecbc", "cmdsecbc", s.txtsecbc}, {"txtsectc", "cmdsectc", s.txtsectc}}};
    for (const auto& frame : alternating) {
        QGridLayout* grid = nullptr;
        group(page, frame.caption, grid)->setGeometry(frame.x, 124, 308, 76);
        bg_and_text(*grid, frame.bg, frame.text);
        // The unused fourth column takes the spare width, so label, field and swatch stay together
        // at the left.
        grid->setColumnStretch(3, 1);
    }
    QGridLayout* swap = nullptr;
    group(page, "", swap)->setGeometry(4, 202, 622, 40);
    refresh_on_click(check(*swap, 0, 0, "chkswapcol", "Swap Colors every:", s.chkswapcol));
    QComboBox* every = combo(*swap, 0, 1, "cmbswapcolors", settings_.cmbswapcolors, {"1", "2", "3", "4", "<Value>"});
    // Picking an item also changes the text: one refresh for the one action.
    connect(every, &QComboBox::editTextChanged, this, [this] {
        swap_text_refreshed_ = true;  // for the pick reported in this same turn only
        // Typing changes the text too, but no activated follows it. The timer clears the flag once
        // the current event is done; left set, it would swallow the refresh of a later pick.
        QTimer::singleShot(0, this, [this] { swap_text_refreshed_ = false; });
        preview_if_ticked();
    });
    connect(every, &QComboBox::activated, this, [this] {
        // Picking the item that is already shown changes no text, so this is then the only signal
        // and must refresh itself. Going from "1" to "3" sends the text change first, which has
        // already refreshed and set the flag.
        if (!swap_text_refreshed_) preview_if_ticked();
        swap_text_refreshed_ = false;
    });
    QComboBox* swapped = combo(*swap, 0, 2, "cmbswapcol_rc", settings_.cmbswapcol_rc, {"Row(s)", "Column(s)", "Cell(s)"});
    swapped->setAccessibleName(QStringLiteral("Swap Colors of"));  // read after "Swap Colors every", no caption of its own
    refresh_on_pick(swapped);
    swap->setColumnStretch(3, 1);
}

// Builds the list of styles and one frame for each block below. The list comes first because
// style_frame takes its parent from it. style_frames_ keeps each frame under its name, so a name
// changed here must be changed wherever frames are looked up.
void tableins::build_style_tab(QWidget& page) {
    lst_style_ = new QListWidget(&page);
    lst_style_->setObjectName("lst_style");
    lst_style_->setAccessibleName(QStringLiteral("Table styles"));
    lst_style_->setGeometry(16, 8, 225, 199);  // 3375 x 2985 twips
    for (const char* name : table_style_names) lst_style_->addItem(QString::fromUtf8(name));

    // The grid belongs to its frame and the frame to the page, so the returned reference outlives
    // this call. The frame is also entered in style_frames_ here, which makes this the one step a
    // new style's block must begin with.
    const auto frame_grid = [this](const char* name, const char* caption) -> QGridLayout& {
        QWidget* frame = style_frame(name, caption);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        style_frames_.emplace_back(name, frame);
        return *grid;
    };
    // These boxes offer "<Value>" beside fixed sizes and are meant to be typed into, so the
    // preview follows every change of the text, typed or picked.
    const auto refresh_on_edit = [this](QComboBox* box) {
        connect(box, &QComboBox::editTextChanged, this, [this] { preview_if_ticked(); });
    };
    auto& s = settings_;
    {
        QGridLayout& g = frame_grid("frtrounded", "Rounded Corners Table");
        colour(g, 0, 0, "Table Background Color:", "txttbackcolor", "cmdtbackcolor", s.txttbackcolor);
        colour(g, 1, 0, "Webpage Background Color:", "txtwpbackcolor", "cmdwpbackcolor", s.txtwpbackcolor);
        folder(g, 2, "txtroundbodir", "cmdroundbodir", s.txtroundbodir);
        g.addWidget(plain_text(new QLabel(QStringLiteral("Corner size:"))), 4, 0);
        refresh_on_edit(combo(g, 4, 1, "cmbtrocosize", s.cmbtrocosize, {"Big - 35", "Small - 15", "<Value>"}));
        g.addWidget(plain_text(new QLabel(QStringLiteral("pixels"))), 4, 2);
        g.setRowStretch(5, 1);
    }
    {
        QGridLayout& g = frame_grid("frtabtable", "Tab Table");
        // This frame has more rows than its neighbours, with three lines of options and a note,
        // and the height of 228 is fixed.
        g.setVerticalSpacing(1);
        colour(g, 0, 0, "Top Row Color:", "txtttabtoprowc", "cmdttabtoprowc", s.txtttabtoprowc);
        folder(g, 1, "txtttabimgdir", "cmdttabimgdir", s.txtttabimgdir);
        g.addWidget(plain_text(new QLabel(QStringLiteral("Corner size:"))), 3, 0);
        refresh_on_edit(combo(g, 3, 1, "cmbttabcornsize", s.cmbttabcornsize, {"Big - 35", "Minimum - 20", "<Value>"}));
        g.addWidget(plain_text(new QLabel(QStringLiteral("pixels"))), 3, 2);
        g.addWidget(plain_text(new QLabel(QStringLiteral("Top Row Alignment:"))), 4, 0);
        auto* options = new QGridLayout;
        options->setVerticalSpacing(0);
        options->setHorizontalSpacing(2);
        options->setColumnStretch(2, 1);  // each column as wide as its longest caption
        g.addLayout(options, 5, 0, 1, 3);
        const char* captions[] = {"Top Left", "Top Right", "Bottom Left", "Bottom Right", "Top Left and Right", "Bottom Left and Right"};
        // The index is the stored value: s.optttabalign holds the position of a caption in this
        // list, so reordering the captions would change what saved numbers mean. Two options go in
        // each row: i = 4 lands in row 2, column 0 as "Top Left and Right". A stored number
        // outside 0 to 5 leaves all six unchecked.
        for (int i = 0; i < 6; ++i)
            optttabalign_.push_back(option(*options, i / 2, i % 2, ("optttabalign_" + std::to_string(i)).c_str(), captions[i], i == s.optttabalign));
        note(g, 6, "Please do not forget to select table background color in the Basic tab");
    }
    {
        QGridLayout& g = frame_grid("frgradh", "Gradient Heading Table");
        // The strip is drawn with the buttons' faces, which start as plain buttons look.
        const QColor face = palette().color(QPalette::Button);
        // Packs the colour with red in the lowest byte. A face of 240, 240, 240 becomes 240 +
        // 61440 + 15728640 = 15790320. Both members are overwritten before the colour calls below
        // read them through their face pointers.
        s.cmdgrad_fc = s.cmdgrad_tc = static_cast<std::uint32_t>(face.red() + 256 * face.green() + 65536 * face.blue());
        colour(g, 0, 0, "From Color:", "txtgrad_fc", "cmdgrad_fc", s.txtgrad_fc, &s.cmdgrad_fc);
        colour(g, 1, 0, "To Color:", "txtgrad_tc", "cmdgrad_tc", s.txtgrad_tc, &s.cmdgrad_tc);
        auto* type = new QGridLayout;
        g.addLayout(type, 2, 0, 1, 3);
        type->addWidget(plain_text(new QLabel(QStringLiteral("Gradient Type:"))), 0, 0);
        // Only the vertical option is kept and bound to a setting. This one starts as its
        // opposite, so exactly one of the two is checked at first.
        QRadioButton* horizontal = option(*type, 0, 1, "optgrad_horizontal", "Horizontal", !s.optgrad_vertical);
        optgrad_vertical_ = option(*type, 0, 2, "optgrad_vertical", "Vertical", s.optgrad_vertical);
        folder(g, 3, "txtgrad_imgdir", "cmdgrad_imgdir", s.txtgrad_imgdir);
        lblgradhh_ = plain_text(new QLabel(QStringLiteral("Heading Height (in Pixels):")));
        lblgradhh_->setObjectName("lblgradhh");
        // Row 5, because the folder call above has used rows 3 and 4.
        g.addWidget(lblgradhh_, 5, 0);
        auto* height = new text_stepper(0, 5000, 1);
        height->setObjectName("txtgrad_headh");
        height->field().setObjectName("txtgrad_headh_text");
        height->setText(qt_text(s.txtgrad_headh));
        g.addWidget(height, 5, 1);
        texts_.push_back({&s.txtgrad_headh, [height] { return height->text().toStdString(); },
                          [height](const std::string& text) { height->setText(qt_text(text)); }});
        connect(height, &text_stepper::textChanged, this, [this] { preview_if_ticked(); });
        note(g, 6, "Please note that if you use Horizontal Gradient you have to specify the Table Width in pixels and if you use a "
                   "Vertical Gradient you have to specify the Heading Height in pixels instead.");
        // One number box serves both directions; a click changes its label and leaves the number
        // and the member it is bound to alone.
        connect(horizontal, &QRadioButton::clicked, this, [this] { lblgradhh_->setText("Heading Width (in Pixels)"); });
        connect(optgrad_vertical_, &QRadioButton::clicked, this, [this] { lblgradhh_->setText("Heading Height (in Pixels)"); });
        flags_.push_back({&s.optgrad_vertical, optgrad_vertical_});
    }
    {
        QGridLayout& g = frame_grid("frbolesstr", "Borderless - Colored Top Row");
        // This style has no fields of its own: its colour is the top row's, which build_colors_tab
        // binds.
        note(g, 0, "Please select the Top Row color in the Colors Tab");
        g.setRowStretch(1, 1);
    }
    {
        QGridLayout& g = frame_grid("frdothead", "Dotted Table with Heading");
        colour(g, 0, 0, "Dot Color:", "txtdoth_dc", "cmddoth_dc", s.txtdoth_dc);
        QGridLayout* heading = nullptr;
        // group needs a parent at once, so the box is first made on the page; adding it to this
        // frame's grid in the next line moves it into the frame, and it is then hidden and shown
        // with it.
        QGroupBox* box = group(*lst_style_->parentWidget(), "Heading", heading);
        g.addWidget(box, 1, 0, 1, 3);
        colour(*heading, 0, 0, "Bg Color:", "txtdoth_hbc", "cmddoth_hbc", s.txtdoth_hbc);
        colour(*heading, 1, 0, "Text Color:", "txtdoth_htc", "cmddoth_htc", s.txtdoth_htc);
        folder(g, 2, "txtdoth_imgdir", "cmddoth_imgdir", s.txtdoth_imgdir);
        g.setRowStretch(4, 1);
    }
    {
        QGridLayout& g = frame_grid("frthinb", "Thin Border Table");
        colour(g, 0, 0, "Border Color:", "txtthinb_bc", "cmdthinb_bc", s.txtthinb_bc);
        g.setRowStretch(1, 1);
        g.setColumnStretch(3, 1);
    }
    {
        QGridLayout& g = frame_grid("frinthinb", "Inner Thin Border Table");
        colour(g, 0, 0, "Inner Border Color:", "txtinthinb_ibc", "cmdinthinb_ibc", s.txtinthinb_ibc);
        colour(g, 1, 0, "OuterTable Background Color:", "txtinthinb_tbc", "cmdinthinb_tbc", s.txtinthinb_tbc);
        note(g, 2, "Please note that you have to choose a Main Table Background Color in the 'Basic' tab. It is advised to be "
                   "the same as the Outer Table Background Color.");
        g.setRowStretch(3, 1);
    }
    {
        QGridLayout& g = frame_grid("frthinb_line", "Thin border with line between rows");
        colour(g, 0, 0, "Line Color:", "txtthinbl_lc", "cmdthinbl_lc", s.txtthinbl_lc);
        note(g, 1, "It is advised to use only one column in this type of table.");
        g.setRowStretch(2, 1);
    }
    {
        QGridLayout& g = frame_grid("frtart", "Artistic Tables");
        colour(g, 0, 0, "First Color:", "txtart_fc", "cmdart_fc", s.txtart_fc);
        colour(g, 1, 0, "Main Color:", "txtart_mc", "cmdart_mc", s.txtart_mc);
        colour(g, 2, 0, "Second Color:", "txtart_sc", "cmdart_sc", s.txtart_sc);
        auto* alignment = new QGridLayout;
        g.addLayout(alignment, 3, 0, 1, 3);
        alignment->addWidget(plain_text(new QLabel(QStringLiteral("Alignment:"))), 0, 0);
        // One flag stands for the pair: only "Left" is registered, and "Right" is simply its
        // opposite.
        flags_.push_back({&s.optartleft, option(*alignment, 0, 1, "optartleft", "Left", s.optartleft)});
        option(*alignment, 0, 2, "optartright", "Right", !s.optartleft);
        g.setRowStretch(4, 1);
    }
    {
        QGridLayout& g = frame_grid("frart2", "Artistic Table II");
        colour(g, 0, 0, "Top Row Color:", "txtart2_trc", "cmdart2_trc", s.txtart2_trc);
        colour(g, 1, 0, "Main Color:", "txtart2_mc", "cmdart2_mc", s.txtart2_mc);
        colour(g, 2, 0, "Border Color:", "txtart2_boc", "cmdart2_boc", s.txtart2_boc);
        g.addWidget(plain_text(new QLabel(QStringLiteral("Top Row Caption:"))), 3, 0);
        text_field(g, 3, 1, "txtart2_trcapt", s.txtart2_trcapt);
        g.setRowStretch(4, 1);
    }
    {
        QGridLayout& g = frame_grid("frtpicturefr", "Table Picture Frame");
        g.addWidget(plain_text(new QLabel(QStringLiteral("Image:"))), 0, 0);
        QLineEdit* image = text_field(g, 1, 0, "txttpicfr_image", s.txttpicfr_image);
        // As in folder, the box leaves its single cell so that it can span two columns beside the
        // button.
        g.removeWidget(image);
        g.addWidget(image, 1, 0, 1, 2);
        auto* browse = new QPushButton(QStringLiteral("Browse"));
        browse->setObjectName("cmdtpicfr_image");
        g.addWidget(browse, 1, 2);
        connect(browse, &QPushButton::clicked, this, [this] { choose_picture(); });
        // The frame's two colours have fixed swatches: their buttons choose nothing.
        for (const auto& [row, label, field, button, value] :
             {std::tuple{2, "Outer Color:", "txtpicfr_oc", "cmdpicfr_oc", &s.txtpicfr_oc},
              std::tuple{3, "Inner Color:", "txtpicfr_ic", "cmdpicfr_ic", &s.txtpicfr_ic}}) {
            g.addWidget(plain_text(new QLabel(QString::fromUtf8(label))), row, 0);
            // The tuple carries the member's address and not the string. A string in the tuple
            // would be a copy that dies with the loop, while texts_ would go on pointing at it.
            QLineEdit* box = text_field(g, row, 1, field, *value);
            box->setFixedWidth(72);
            auto* swatch = new QPushButton;
            swatch->setObjectName(button);
            swatch->setFixedSize(22, 20);
            // Painted once, from the value the settings hold while the page is built; no signal is
            // connected to repaint it.
            paint_colour_swatch(*swatch, parse_html_colour(*value).value_or(0));
            g.addWidget(swatch, row, 2);
        }
        g.setRowStretch(4, 1);
    }
    {
        QGridLayout& g = frame_grid("friectbo", "Two-Tone Colored Table Borders");
        colour(g, 0, 0, "Left and Top Outer Border Color:", "txtiectbo_lto", "cmdiectbo_lto", s.txtiectbo_lto);
        colour(g, 1, 0, "Right and Bottom Outer Border Color:", "txtiectbo_rbo", "cmdiectbo_rbo", s.txtiectbo_rbo);
        colour(g, 2, 0, "Left and Top Inner Border Color:", "txtiectbo_lti", "cmdiectbo_lti", s.txtiectbo_lti);
        colour(g, 3, 0, "Right and Bottom Inner Border Color:", "txtiectbo_rbi", "cmdiectbo_rbi", s.txtiectbo_rbi);
        colour(g, 4, 0, "Table Background Color:", "txtiectb_tbackc", "cmdiectb_tbackc", s.txtiectb_tbackc);
        g.setRowStretch(5, 1);
    }
    {
        QGridLayout& g = frame_grid("frstripes", "Table with Stripes");
        colour(g, 0, 0, "Outer Stripes Color:", "txtstripes_oc", "cmdstripes_oc", s.txtstripes_oc);
        colour(g, 1, 0, "Inner Stripes Color:", "txtstripes_ic", "cmdstripes_ic", s.txtstripes_ic);
        g.setRowStretch(2, 1);
    }
}

}  // namespace dravik
