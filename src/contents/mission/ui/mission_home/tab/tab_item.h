#pragma once
// A tab of the mission window: a transparent button drawn by its caption (size 20,
// centred; yellow when selected, grey otherwise) and the check mark of the selected tab.
// A badge tab also shows a badge while its reader says a reward can be received (never
// on the selected tab). Owned by the tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::mission::ui::mission_home::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 124;
  static constexpr double HEIGHT = 50;
  // Whether a reward of the tab's missions can be received.
  using badge_reader = bool (*)();
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption, badge_reader in_badge = nullptr);
  bool refresh() override;
  bool is_alarm_enable() const { return is_alarm_enable_; }

 protected:
  tab_item(unsigned in_type, badge_reader in_badge) : tab_btn_abstract(in_type, 0xFFFF00, 0xCCCCCC), badge_(in_badge) {}
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_caption);
  void init_text(const std::string& in_caption) override;
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  // After the caption: the check mark beside its letters.
  void place_check_beside_caption();
  void onClick() override;

 private:
  badge_reader badge_;
};

}  // namespace vesk::contents::mission::ui::mission_home::tab
