#pragma once
// Connects the popup calls of the server, save and wallet packages (their hooks, which
// only trace by default) and the data-table error to the popup manager and the real
// windows. The logic packages never include the ui; the document object calls install()
// once at start-up, after the hooks were reset. Static only.
namespace vesk::ui::popup::gpu {

class popup_hooks {
 public:
  static void install();
};

}  // namespace vesk::ui::popup::gpu
