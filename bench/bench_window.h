    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
T    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
'    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
y    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
Q    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
Q    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
T    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
y    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
D    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
#    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
Q    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
T    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
y    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
D    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
P    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
Q    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
S    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
L    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
S    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
S    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
D    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
R    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
V    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
I    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
K    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
P    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
R    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
O    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
G    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
R    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
M    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
D    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
T    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
+    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
z    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
1    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
2    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
8    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
9    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
F    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
N    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
`    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
`    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
'    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
x    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
=    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
[    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
]    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
"    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
Q    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
A    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
E    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
T    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
`    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
`    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
x    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
z    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
z    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
=    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
z    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
=    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
z    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
*    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
w    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
l    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
<    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
g    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
>    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
y    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
_    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
{    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
,    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
1    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
.    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
f    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
o    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
(    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
&    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
x    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
C    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
=    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
=    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
x    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
8    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
0    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
)    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
-    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
-    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
u    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
t    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
;    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
}    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
/    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
m    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
s    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
p    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
     // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
d    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
r    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
a    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
v    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
i    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
k    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
:    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
b    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
e    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
n    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
c    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
h    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }

    // The start of the character that holds byte `at`.
    std::size_t character_start(std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(editor().bytes_in({at, 1}).front()) & 0xC0) == 0x80) --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
