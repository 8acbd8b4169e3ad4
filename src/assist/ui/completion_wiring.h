// Hands the code editor's completion calls to the completion list.
#pragma once

namespace dravik {

class code_completion;
struct completion_hooks;

// From here on the editor's key handling opens, follows, accepts and hides `completion`'s list and
// closes tags through it; `completion` must live as long as the hooks are called.
void connect_code_completion(completion_hooks& hooks, code_completion& completion);

}  // namespace dravik
