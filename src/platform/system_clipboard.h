// The desktop's clipboard as the editor's commands use it: plain text only.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

class system_clipboard {
public:
    virtual ~system_clipboard() = default;
    // The clipboard's plain text; "" when it holds none.
    virtual std::string text() const = 0;
    virtual void set_text(std::string_view text) = 0;
    virtual void clear() = 0;
};

// A clipboard of our own, for tests and for a run without a desktop.
class memory_clipboard : public system_clipboard {
public:
    std::string text() const override { return text_; }
    void set_text(std::string_view text) override { text_ = text; }
    void clear() override { text_.clear(); }

private:
    std::string text_;
};

}  // namespace dravik
