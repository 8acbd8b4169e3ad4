// Table-driven tests: each case carries a `name`, which becomes the test's name.
#pragma once

#include <string>

namespace dravik::testing {

struct case_name {
    template <typename param_info>
    std::string operator()(const param_info& info) const {
        return info.param.name;
    }
};

}  // namespace dravik::testing
