// A switch turned on for a scope and given back as it was, so a caller that had it on keeps it
// on, whether the scope ends normally or through an exception.
#pragma once

namespace dravik {

class scoped_switch {
public:
    explicit scoped_switch(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~scoped_switch() { flag_ = was_; }
    scoped_switch(const scoped_switch&) = delete;
    scoped_switch& operator=(const scoped_switch&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace dravik
