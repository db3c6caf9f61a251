#pragma once
// One tab of the event window: "tab/tab" and "tab/tab_on", its caption white when
// selected and light grey otherwise. The event tab (0) also carries an exclamation badge,
// lit while a community event reward is still to take. Owned by the tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::event::ui::event_home::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 54;
  static constexpr double BADGE_SIZE = 32;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);
  // The event tab re-reads whether an event reward is still to take.
  bool refresh() override;
  bool is_alarm_enable() const { return is_alarm_enable_; }

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0xCCCCCC) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::event::ui::event_home::tab
