// The frame wizard's layout chooser ("Frame Wizard"): fifteen layout pictures in a scrolling area,
// one of them always marked and named; Next (or a double click, or Enter) takes the marked layout.
// The pictures take the focus as one control whose arrow keys move the mark.
#pragma once

#include <array>

#include "frames/wizard_layouts.h"
#include "shared/ui/insert_dialog_frame.h"

class QLabel;
class QScrollBar;

namespace dravik {

class layout_picture_box;

class frmwiz : public insert_dialog_frame {
    Q_OBJECT
public:
    frmwiz(const dialog_look& look, hand_over_values& hand_over, QWidget* owner);

    // The layout Next took; `no_wizard_layout` before.
    int frameset_layout() const { return frameset_layout_; }
    QString layout_name() const;

    // A click on picture `picture`: it alone is marked, and its name shows.
    void mark(int picture);

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int marked() const;
    // Scrolls the marked picture fully into view.
    void show_marked();
    void next();
    void scrolled(int value);
    void place(int picture);

    QWidget* frame1_;
    QScrollBar* vscroll1_;
    QLabel* label1_;
    std::array<layout_picture_box*, wizard_layout_count> frpic_{};
    // Each picture's place in the scrolling area, in twips.
    std::array<int, wizard_layout_count> left_{};
    std::array<int, wizard_layout_count> top_{};
    int remembered_scroll_ = 0;
    int frameset_layout_ = no_wizard_layout;
};

}  // namespace dravik
