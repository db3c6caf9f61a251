#pragma once
// The system clipboard's plain text (empty when there is none or no window system).
// Tests put their own text in place of the system's.
#include <optional>
#include <string>

namespace vesk::platform::clipboard {

std::string text();
// A text the clipboard answers instead of the system's (none: the system's again).
void set_test_text(std::optional<std::string> in_text);

}  // namespace vesk::platform::clipboard
