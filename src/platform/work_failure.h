// Why a work that threw ended, in the words the user reads: long work run beside the window ends
// in a message whatever it throws, never by ending the program.
#pragma once

#include <exception>
#include <string>

namespace dravik {

// What failure says when the work's memory could not be had.
inline constexpr const char* not_enough_memory_for_work = "There is not enough memory for this work.";

// The memory that could not be had, what the exception says of itself, or that the work failed.
std::string work_failure(const std::exception_ptr& thrown);

}  // namespace dravik
