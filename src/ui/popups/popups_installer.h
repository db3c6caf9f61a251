#pragma once
// Adds the windows of the game's own system popups (message boxes, settings, account and
// save windows, toasts, the currency bar and the sleep screen) to the popup factory.
// It joins the start-up list; calling it again changes nothing.
namespace vesk::ui::popups {

class popups_installer {
 public:
  static void install();
};

}  // namespace vesk::ui::popups
