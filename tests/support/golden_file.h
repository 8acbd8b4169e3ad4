// Whole generated texts compared with files under tests/data: on a difference the text made is
// written beside the expected file as ".new" for review.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace dravik::testing {

inline ::testing::AssertionResult matches_golden_file(const std::string& made, const std::string& relative_path) {
    const std::string path = std::string(DRAVIK_TEST_DATA) + "/" + relative_path;
    std::ifstream in(path, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (in && expected.str() == made) return ::testing::AssertionSuccess();
    std::ofstream(path + ".new", std::ios::binary) << made;
    return ::testing::AssertionFailure() << relative_path << " differs (or is missing); the text made is in " << path
                                         << ".new";
}

}  // namespace dravik::testing
