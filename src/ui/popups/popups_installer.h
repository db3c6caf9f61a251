#pragma once
// The popups' start-up check: every window registers its kind from its own source
// (ui/popup/gpu/popup_kind_registry.h), and this step reports, by name, every kind of
// popup_enums that nothing registered. It joins the start-up list; calling it again changes
// nothing.
namespace vesk::ui::popups {

class popups_installer {
 public:
  static void install();
};

}  // namespace vesk::ui::popups
