// A caption-less button whose back colour shows a colour, as the options pages use them.
#pragma once

#include <QPushButton>

#include "platform/colour_value.h"

namespace dravik {

class colour_button : public QPushButton {
    Q_OBJECT
public:
    colour_button(const char* name, QWidget* parent);

    colour_value colour() const { return colour_; }
    void set_colour(colour_value colour);

private:
    colour_value colour_ = 0;
};

}  // namespace dravik
