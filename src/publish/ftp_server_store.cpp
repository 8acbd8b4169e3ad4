/*
 * Keeps a list of servers as an XML document in memory and writes the whole document back after a
 * change. Loading sets the state that later decides whether a save may happen, so it has to come
 * before reading or changing the list. Entries pass to and from their elements through one table
 * of attributes, which keeps both directions in step. Positions count the matching elements under
 * the root, in document order.
 */
#include "publish/ftp_server_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "shared/password_scramble.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace {

constexpr const char* entry_name = "ftpserver";

// The attributes in the order a new entry writes them, with the field each one holds.
struct attribute_field {
    const char* name;
    std::string ftp_server_entry::*field;
};
constexpr attribute_field attribute_fields[] = {
    {"session", &ftp_server_entry::session},
    {"hostname", &ftp_server_entry::hostname},
    {"username", &ftp_server_entry::username},
    {"password", &ftp_server_entry::password},
    {"port", &ftp_server_entry::port},
    {"remotedirectory", &ftp_server_entry::remotedirectory},
    {"proxy", &ftp_server_entry::proxy},
};

// The password is recognised by the field it fills, not by its attribute's name, so renaming the
// attribute in the table does not affect the scrambling.
bool is_password(const attribute_field& f) { return f.field == &ftp_server_entry::password; }

ftp_server_entry read_entry(pugi::xml_node element) {
    ftp_server_entry server;
    for (const attribute_field& f : attribute_fields) {
        const std::string stored = element.attribute(f.name).value();
        // The same function serves for reading here and for writing in write_entry, so
        // scramble_text must undo itself for a password to survive a save and a load.
        server.*f.field = is_password(f) ? scramble_text(stored) : stored;
    }
    return server;
}

// Existing attributes keep their places; a missing one is added at the end.
void write_entry(pugi::xml_node element, const ftp_server_entry& server) {
    // Only the attributes in the table are touched; others on an edited element stay in the file.
    for (const attribute_field& f : attribute_fields) {
        pugi::xml_attribute attribute = element.attribute(f.name);
        if (!attribute) attribute = element.append_attribute(f.name);
        const std::string& value = server.*f.field;
        attribute.set_value(is_password(f) ? scramble_text(value).c_str() : value.c_str());
    }
}

}  // namespace

ftp_server_store::file_state ftp_server_store::load() {
    error_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        document_.reset();
        return state_ = file_state::missing;
    }
    // A file can parse and still have no root element; error_ is then empty and gets its own text.
    // The reset drops whatever was parsed, so a malformed file reads as an empty list.
    if (!load_xml_file(document_, path_, error_) || !document_.document_element()) {
        if (error_.empty()) error_ = "the file holds no root element";
        document_.reset();
        return state_ = file_state::malformed;
    }
    return state_ = file_state::loaded;
}

pugi::xml_node ftp_server_store::root() {
    // Creates the root on first need, which lets append work after a missing file. An existing
    // root is used whatever its name.
    if (!document_.document_element()) document_.append_child("ftpservers");
    return document_.document_element();
}

// The node is a handle into the document, so changes made through it by edit and remove are
// changes to the list. Past the end, or in an empty document, it is a null node that tests false.
pugi::xml_node ftp_server_store::server_at(std::size_t position) const {
    std::size_t index = 0;
    for (pugi::xml_node element : document_.document_element().children(entry_name)) {
        if (index++ == position) return element;
    }
    return {};
}

std::vector<ftp_server_entry> ftp_server_store::entries() const {
    std::vector<ftp_server_entry> result;
    for (pugi::xml_node element : document_.document_element().children(entry_name)) result.push_back(read_entry(element));
    return result;
}

std::optional<ftp_server_entry> ftp_server_store::entry(std::size_t position) const {
    const pugi::xml_node element = server_at(position);
    if (!element) return std::nullopt;
    return read_entry(element);
}

bool ftp_server_store::append(const ftp_server_entry& server) {
    // Tested before the document is touched, so a refused append leaves no entry in memory.
    if (!writable()) return false;
    write_entry(root().append_child(entry_name), server);
    return save();
}

bool ftp_server_store::edit(std::size_t position, const ftp_server_entry& server) {
    const pugi::xml_node element = server_at(position);
    if (!element) {
        error_ = "There is no server at that place in the list.";
        return false;
    }
    write_entry(element, server);
    return save();
}

bool ftp_server_store::remove(std::size_t position) {
    const pugi::xml_node element = server_at(position);
    if (!element) {
        error_ = "There is no server at that place in the list.";
        return false;
    }
    document_.document_element().remove_child(element);
    return save();
}

bool ftp_server_store::writable() {
    if (state_ != file_state::malformed) return true;
    error_ = path_ + " could not be read, so it is left as it is.";
    return false;
}

bool ftp_server_store::save() {
    if (!writable()) return false;
    // The passwords are only scrambled: the file is for its owner's eyes alone, before and
    // after it is replaced.
    ::chmod(path_.c_str(), 0600);
    if (!save_xml_file(document_, path_, error_)) return false;
    // This result counts, while the one before the save is ignored because a list saved for the
    // first time has no file yet.
    if (::chmod(path_.c_str(), 0600) != 0) {
        error_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    state_ = file_state::loaded;
    return true;
}

}  // namespace dravik
