#include "platform/ui/browser_library.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace dravik {

namespace {

// Why the library may not be loaded beside the program (load_browser_library_from), "" when it may.
std::string unsafe_library(const struct stat& library, const struct stat& program) {
    if (!S_ISREG(library.st_mode)) return "it is not a regular file";
    if (library.st_uid != program.st_uid && library.st_uid != 0) return "it belongs to another user";
    const mode_t others_write = S_IWGRP | S_IWOTH;
    if ((library.st_mode & others_write & ~program.st_mode) != 0) return "other users may change it";
    return "";
}

// Set up, the library makes browsers.
browser_library set_up_library(make_browser_function make, browser_set_up_function set_up, const browser_setup& setup) {
    set_up(setup);
    browser_library loaded;
    loaded.make = make;
    return loaded;
}

}  // namespace

browser_library load_browser_library_from(const std::string& folder, const std::string& program, const browser_setup& setup) {
    const std::string path = (std::filesystem::path(folder) / browser_library_file).string();
    const auto fail = [&](const std::string& why) {
        browser_library failed;
        failed.failure = "The preview is not available: its browser (" + path + ") could not be loaded: " + why + ".";
        return failed;
    };
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return fail(std::strerror(errno));
    struct stat library {};
    struct stat executable {};
    std::string unsafe;
    if (::fstat(file, &library) != 0 || ::stat(program.c_str(), &executable) != 0)
        unsafe = std::strerror(errno);
    else
        unsafe = unsafe_library(library, executable);
    if (!unsafe.empty()) {
        ::close(file);
        return fail(unsafe);
    }
    // Loaded through the descriptor checked, not the name, which may name another file by now.
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(file);
    void* handle = ::dlopen(by_descriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(file);
    if (!handle) return fail(::dlerror());
    auto make = reinterpret_cast<make_browser_function>(::dlsym(handle, make_browser_name));
    auto set_up = reinterpret_cast<browser_set_up_function>(::dlsym(handle, browser_set_up_name));
    if (!make || !set_up) {
        // Nothing of a foreign library stays: its name, the descriptor's, would stand for it to
        // the next library loaded so.
        ::dlclose(handle);
        return fail("it is not the program's browser");
    }
    return set_up_library(make, set_up, setup);
}

const browser_library& load_browser_library(const browser_setup& setup) {
    static const browser_library library = [&] {
        auto make = reinterpret_cast<make_browser_function>(::dlsym(RTLD_DEFAULT, make_browser_name));
        auto set_up = reinterpret_cast<browser_set_up_function>(::dlsym(RTLD_DEFAULT, browser_set_up_name));
        if (make && set_up) return set_up_library(make, set_up, setup);
        return load_browser_library_from(QCoreApplication::applicationDirPath().toStdString(),
                                         QCoreApplication::applicationFilePath().toStdString(), setup);
    }();
    return library;
}

}  // namespace dravik
