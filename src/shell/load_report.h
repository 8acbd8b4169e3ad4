// What a configuration loader tells its caller: whether everything was read, and if not, why.
#pragma once

#include <string>

namespace dravik {

struct load_report {
    bool ok = true;
    std::string message;  // what went wrong, for the caller to show; "" when ok
};

}  // namespace dravik
