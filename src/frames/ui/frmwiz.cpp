/*
 * Builds the chooser's window and keeps its pictures, mark and scroll position in step. The
 * constructor makes the fixed controls; load adds one picture per layout, numbered as in the
 * layout table, and marks the first. Clicks and arrow keys both go through mark, which also writes
 * the name into the label that layout_name reads back. Places are kept in twips: scrolled shifts
 * the tops by the scroll bar's change, and place turns them into pixels. next stores the marked
 * number and accepts the dialog.
 */
#include "frames/ui/frmwiz.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frames/ui/layout_picture.h"
#include "platform/twips.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The designed window, in twips.
constexpr int area_width = 6135;
constexpr int area_height = 5895;
constexpr int picture_extent = 1815;
constexpr int picture_gap = 100;
constexpr int first_picture_at = 120;
// Five rows of pictures end at 120 + 4 * 1915 + 1815 = 9595 twips, so with an area 5895 high this
// range reaches just past the last row. More rows or larger pictures need a larger range.
constexpr int scroll_range = 3845;
constexpr int pictures_per_row = 3;

}  // namespace

frmwiz::frmwiz(const dialog_look& look, hand_over_values& hand_over, QWidget* owner)
    : insert_dialog_frame(owner, look, hand_over, dialog_placement::centre_of_screen) {
    setObjectName(QStringLiteral("frmwiz"));
    setWindowTitle(QStringLiteral("Frame Wizard"));

    frame1_ = new QWidget(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFixedSize(twips_to_pixels(area_width), twips_to_pixels(area_height));
    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    vscroll1_->setRange(0, scroll_range);
    vscroll1_->setSingleStep(1);
    vscroll1_->setFixedHeight(frame1_->height());
    // The pictures move once the thumb is let go, not while it is dragged.
    vscroll1_->setTracking(false);
    label1_ = plain_text(new QLabel(this));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setFixedWidth(170);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* cmdnext = push_button(this, "cmdnext", QStringLiteral("&Next >>"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    set_ok_button(*cmdnext);

    auto* side = new QVBoxLayout;
    side->addWidget(label1_);
    side->addStretch(1);
    side->addWidget(cmdnext);
    side->addWidget(cmdcancel);
    auto* row = new QHBoxLayout(this);
    row->addWidget(frame1_);
    row->addWidget(vscroll1_);
    row->addLayout(side);

    frame1_->setFocusPolicy(Qt::StrongFocus);
    frame1_->setAccessibleName(QStringLiteral("Frame layouts"));
    frame1_->installEventFilter(this);
    setTabOrder(frame1_, cmdnext);
    setTabOrder(cmdnext, cmdcancel);

    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(value); });
    connect(cmdnext, &QPushButton::clicked, this, [this] { next(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmwiz::layout_name() const { return label1_->text(); }

void frmwiz::load() {
    frameset_layout_ = no_wizard_layout;
    // One page click moves the view over the whole range.
    vscroll1_->setPageStep(scroll_range);
    label1_->clear();
    for (int i = 0; i < wizard_layout_count; ++i) {
        auto* picture = new layout_picture_box(i, frame1_);
        picture->setFixedSize(twips_to_pixels(picture_extent), twips_to_pixels(picture_extent));
        frpic_[static_cast<std::size_t>(i)] = picture;
        connect(picture, &layout_picture_box::clicked, this, [this, i] { mark(i); });
        // The click before it has marked the picture already.
        connect(picture, &layout_picture_box::double_clicked, this, [this] { next(); });
        // Picture 7 falls in column 1 of row 2: left is 120 + 1915 = 2035 and top is 120 + 2 *
        // 1915 = 3950.
        const int column = i % pictures_per_row;
        const int row = i / pictures_per_row;
        left_[static_cast<std::size_t>(i)] = first_picture_at + column * (picture_extent + picture_gap);
        top_[static_cast<std::size_t>(i)] = first_picture_at + row * (picture_extent + picture_gap);
        place(i);
        picture->show();
        picture->raise();
    }
    // The tops just laid out count as belonging to this value; scrolled works from the difference
    // to it.
    remembered_scroll_ = vscroll1_->value();
    mark(0);
    frame1_->setFocus();
}

// Reads the picture area's keys and focus changes for it. An arrow key is used up even when it
// leads nowhere; other keys return false and go on to the area and, unused there, to the dialog.
bool frmwiz::eventFilter(QObject* watched, QEvent* event) {
    if (watched != frame1_) return insert_dialog_frame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The marked picture draws the focus line but gets no focus event itself, so it is
        // repainted from here.
        if (const int at = marked(); at >= 0) frpic_[static_cast<std::size_t>(at)]->update();
    } else if (event->type() == QEvent::KeyPress) {
        int step = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left: step = -1; break;
            case Qt::Key_Right: step = 1; break;
            case Qt::Key_Up: step = -pictures_per_row; break;
            case Qt::Key_Down: step = pictures_per_row; break;
            default: return false;
        }
        // Left from 3 goes to 2, the end of the row above. Up from 1 gives -2 and Down from 13
        // gives 16; both leave the mark alone.
        const int target = marked() + step;
        if (target >= 0 && target < wizard_layout_count) {
            mark(target);
            show_marked();
        }
        return true;
    }
    return false;
}

int frmwiz::marked() const {
    for (int i = 0; i < wizard_layout_count; ++i)
        if (frpic_[static_cast<std::size_t>(i)] && frpic_[static_cast<std::size_t>(i)]->marked()) return i;
    return -1;
}

// Works from the row's unscrolled place and not from top_, which already has the scrolling taken
// off.
void frmwiz::show_marked() {
    const int row = marked() / pictures_per_row;
    // Where the picture's row stands with the view at the top, in twips.
    const int top = first_picture_at + row * (picture_extent + picture_gap);
    int value = vscroll1_->value();
    if (top - value < 0) value = top - first_picture_at;
    // A row cut off below is brought up until a margin of 120 twips shows under it. For row 4 from
    // value 0, top is 7780 and the new value is 7780 + 1815 + 120 - 5895 = 3820.
    if (top - value + picture_extent > area_height) value = top + picture_extent + first_picture_at - area_height;
    vscroll1_->setValue(std::clamp(value, vscroll1_->minimum(), vscroll1_->maximum()));
}

// Clears every mark before setting one, so that two pictures are never left marked. Numbers
// outside the table are ignored; load must have made the picture first.
void frmwiz::mark(int picture) {
    if (picture < 0 || picture >= wizard_layout_count) return;
    for (layout_picture_box* each : frpic_)
        if (each) each->set_marked(false);
    frpic_[static_cast<std::size_t>(picture)]->set_marked(true);
    label1_->setText(QString::fromUtf8(wizard_layouts()[static_cast<std::size_t>(picture)].name));
    frame1_->setAccessibleDescription(label1_->text());
}

void frmwiz::next() {
    if (const int at = marked(); at >= 0) frameset_layout_ = at;
    accept();
}

// Moves the pictures by the change since the last call. Going from 0 to 1915 takes the second
// row's top from 2035 to 120.
void frmwiz::scrolled(int value) {
    const int moved = remembered_scroll_ - value;
    for (int i = 0; i < wizard_layout_count; ++i) {
        top_[static_cast<std::size_t>(i)] += moved;
        if (frpic_[static_cast<std::size_t>(i)]) place(i);
    }
    remembered_scroll_ = value;
}

// Converts from the stored twips each time, so pixel rounding does not build up over many scrolls.
void frmwiz::place(int picture) {
    const auto at = static_cast<std::size_t>(picture);
    frpic_[at]->move(twips_to_pixels(static_cast<float>(left_[at])), twips_to_pixels(static_cast<float>(top_[at])));
}

}  // namespace dravik
