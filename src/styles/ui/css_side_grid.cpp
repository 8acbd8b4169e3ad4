/*
 * Builds a group frame that holds four sides in two rows, each side a caption followed by its
 * controls. The controls must already exist, and they become children of the frame.
 */
#include "styles/ui/css_side_grid.h"
#include "platform/ui/plain_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace dravik {

QGroupBox* css_side_grid(QWidget* parent, const char* name, const char* caption,
                         const std::array<std::initializer_list<QWidget*>, 4>& controls) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromUtf8(name));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    for (std::size_t side = 0; side < 4; ++side) {
        // Each side has four columns, one for the caption and up to three for controls. Side 3
        // (right) gets row 1 and starts at column 4.
        const int row = static_cast<int>(side / 2);
        int column = static_cast<int>(side % 2) * 4;
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(css_side_captions[side]), group)), row, column++);
        for (QWidget* control : controls[side]) {
            control->setParent(group);
            grid->addWidget(control, row, column++);
        }
    }
    grid->setColumnStretch(3, 1);
    return group;
}

}  // namespace dravik
