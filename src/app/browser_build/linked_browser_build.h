// The build of the browser's library a program was linked beside (browser_library), recorded from
// the library as the program was linked (record_browser_build): a program that loads the library
// from its folder links dravik_browser_build and gives it to expect_browser_build.
#pragma once

namespace dravik {

extern const char* const linked_browser_build;

}  // namespace dravik
