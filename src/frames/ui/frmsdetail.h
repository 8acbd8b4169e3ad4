// The frame wizard's second page ("Frameset Details"): one tab of fields per frame of the chosen
// layout, set up so that only the layout's own sizes can be set, and the page attributes of the
// framesets. Finish puts the frameset in behind the page head; Back returns to the chooser.
#pragma once

#include <array>
#include <string_view>

#include "frames/details_setup.h"
#include "frames/frameset_html.h"
#include "frames/ui/frame_wizard_services.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace dravik {

class text_stepper;

class frmsdetail : public insert_dialog_frame {
    Q_OBJECT
public:
    // What the page's run answers when Back closed it.
    static constexpr int back = 2;

    frmsdetail(const frame_wizard_services& services, int frameset_layout, const QString& layout_name,
               QWidget* owner);

    // Locks the height ("row") or width ("col") group of frame `frame`: its box ticked and every
    // control disabled, its size "*". Any other kind does nothing.
    void lock_remaining_size(std::string_view kind, int frame);

    // The fields as the markup reads them now.
    frameset_fields fields() const;

protected:
    void load() override;

private:
    struct size_controls {
        QLabel* label;
        text_stepper* stepper;
        QComboBox* unit;
        QCheckBox* takes_rest;
    };
    struct frame_controls {
        QGroupBox* group;
        size_controls height;
        size_controls width;
        QLineEdit* source;
        QLineEdit* name;
        QCheckBox* border;
        QComboBox* scrolling;
    };

    QWidget* build_frame_tab(int frame);
    size_controls build_size(QWidget* parent, const char* kind, const char* caption, int frame);
    void set_up_layout(const details_setup& setup);
    size_controls& controls_of(size_kind kind, int frame);
    // The box's tick changed, by the user or by the set-up: the group follows it.
    static void follow_tick(size_controls& size);
    void browse(int frame);
    void finish();

    frame_wizard_services services_;
    int frameset_layout_;
    QString layout_name_;
    QLabel* frpic_;
    QLabel* label1_;
    QTabWidget* sstab2_;
    std::array<frame_controls, 4> frames_{};
    std::array<QLineEdit*, 6> attributes_{};  // by `frameset_attribute_names`
};

}  // namespace dravik
