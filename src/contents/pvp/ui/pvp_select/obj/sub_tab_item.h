#pragma once
// The sub tab button the PvP window's tabs share (arena lists, shop goods, reset items,
// tower lists): the one picture "tab2/tab_15" raised above a white caption, and the check
// mark "tab2/check" while it is the selected one (then it cannot be pressed). Owned by
// its tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

class sub_tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 135;
  static constexpr double HEIGHT = 48;
  static constexpr double CHECK_X = 6;
  static constexpr double CHECK_SIZE = 14;
  static constexpr double CAPTION_X = CHECK_X + CHECK_SIZE + 2;
  static std::shared_ptr<sub_tab_item> create(unsigned in_type,
                                              const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_caption);

 protected:
  explicit sub_tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0xFFFFFF) {}
  void init_btn(const std::shared_ptr<platform::texture>& in_texture,
                const std::shared_ptr<platform::texture>& in_texture_on) override;
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void init_text(const std::string& in_caption) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
