#pragma once
// One tab of the PvP window: "tab/tab", or "tab/tab_on" while selected, with a centred
// caption, white when selected and grey otherwise. Owned by the window's tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pvp::ui::pvp_select::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 160;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0xCCCCCC) {}
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::tab
