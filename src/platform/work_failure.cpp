#include "platform/work_failure.h"

#include <new>
#include <stdexcept>

namespace dravik {

std::string work_failure(const std::exception_ptr& thrown) {
    constexpr const char* failed = "The work failed.";
    try {
        std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return not_enough_memory_for_work;
    } catch (const std::exception& error) {
        // Said as the exception says it, or at least that the work failed.
        const std::string said = error.what();
        return said.empty() ? failed : said;
    } catch (...) {
        return failed;
    }
}

}  // namespace dravik
