// The desktop's clipboard through Qt. Other programs on Linux expect LF line ends, so text goes
// out with LF; what comes in is left as it is (the editor's paste makes its line ends CR LF).
#pragma once

#include "platform/system_clipboard.h"

namespace dravik {

class qt_clipboard : public system_clipboard {
public:
    std::string text() const override;
    void set_text(std::string_view text) override;
    void clear() override;
};

}  // namespace dravik
