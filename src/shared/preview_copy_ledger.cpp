/*
 * Keeps a text file with one line for each preview copy: process id, tab, path. The functions that
 * change the list read it whole, alter it in memory and write it whole again, so nothing is held
 * between calls. A copy is listed by note_preview_copy and leaves the list either through
 * remove_preview_copy or, once its process has ended, through remove_leftover_preview_copies. File
 * errors are not reported to the caller.
 */
#include "shared/preview_copy_ledger.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace dravik {

namespace {

struct listed_copy {
    long process = 0;
    std::string path;
};

std::vector<listed_copy> read_ledger(const std::string& ledger) {
    std::vector<listed_copy> copies;
    std::ifstream in(ledger, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first tab separates, so a path may contain tabs itself. A line without a tab or
        // without an id is skipped.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        listed_copy copy;
        // stol throws on text that is no number and on one too large for a long; catching it here
        // loses that line and not the rest of the list.
        try {
            copy.process = std::stol(line.substr(0, tab));
        } catch (const std::exception&) {
            continue;
        }
        copy.path = line.substr(tab + 1);
        if (!copy.path.empty()) copies.push_back(std::move(copy));
    }
    return copies;
}

// Written beside and renamed over, so a crash mid-write never loses the list.
void write_ledger(const std::string& ledger, const std::vector<listed_copy>& copies) {
    std::error_code ignored;
    // An empty list is stored as no file at all, which read_ledger reads back as an empty list.
    if (copies.empty()) {
        std::filesystem::remove(ledger, ignored);
        return;
    }
    const std::string part = ledger + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        for (const listed_copy& copy : copies) out << copy.process << '\t' << copy.path << '\n';
        if (!out) return;
    }
    // The inner block has ended by now, so the stream is closed and its buffer written out before
    // the new file takes the old one's place.
    std::filesystem::rename(part, ledger, ignored);
}

// A process that ended but was not yet reaped by its parent still answers kill(); its state in
// /proc tells it apart.
bool running(long process) {
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // exists but belongs to another user, so it counts as running.
    if (::kill(static_cast<pid_t>(process), 0) != 0 && errno != EPERM) return false;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string fields;
    std::getline(stat, fields);
    // The program name stands in parentheses and may hold blanks or ")" itself, so the last ")" is
    // the one to look for; the state letter is two places after it. If the line cannot be read,
    // the process counts as running and its copy is kept.
    const std::size_t name_end = fields.rfind(')');
    return name_end == std::string::npos || name_end + 2 >= fields.size() || fields[name_end + 2] != 'Z';
}

}  // namespace

std::string preview_copy_ledger_path(const std::string& program_folder) {
    return program_folder + "preview_copies.txt";
}

void note_preview_copy(const std::string& program_folder, const std::string& copy) {
    const std::string ledger = preview_copy_ledger_path(program_folder);
    std::vector<listed_copy> copies = read_ledger(ledger);
    // The process id is compared too, so a path already listed by another process still gets a
    // line for this one.
    for (const listed_copy& listed : copies)
        if (listed.path == copy && listed.process == ::getpid()) return;
    copies.push_back({::getpid(), copy});
    write_ledger(ledger, copies);
}

void remove_preview_copy(const std::string& program_folder, std::string& temp_filename) {
    if (temp_filename.empty()) return;
    std::error_code ignored;  // a copy that cannot be removed is left behind
    std::filesystem::remove(temp_filename, ignored);
    const std::string ledger = preview_copy_ledger_path(program_folder);
    std::vector<listed_copy> copies = read_ledger(ledger);
    std::erase_if(copies, [&](const listed_copy& listed) { return listed.path == temp_filename; });
    write_ledger(ledger, copies);
    // Emptied last, because the removal and the comparison above still need the name. A second
    // call with the same variable then returns at once.
    temp_filename.clear();
}

void remove_leftover_preview_copies(const std::string& program_folder) {
    const std::string ledger = preview_copy_ledger_path(program_folder);
    std::vector<listed_copy> copies = read_ledger(ledger);
    // The test also deletes: for an ended process it removes the copy and then drops its line,
    // whether or not the removal worked.
    std::erase_if(copies, [](const listed_copy& listed) {
        if (running(listed.process)) return false;
        std::error_code ignored;
        std::filesystem::remove(listed.path, ignored);
        return true;
    });
    write_ledger(ledger, copies);
}

}  // namespace dravik
