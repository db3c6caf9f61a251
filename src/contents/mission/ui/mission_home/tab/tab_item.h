#pragma once
// A tab of the mission window: a transparent button drawn by its caption (size 20,
// centred; yellow when selected, grey otherwise) and the check mark of the selected tab.
// Owned by the tab bar.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::contents::mission::ui::mission_home::tab {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 124;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFF00, 0xCCCCCC) {}
  // Builds the button, then (for the badge tabs) the badge and its first reading.
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_caption);
  void init_text(const std::string& in_caption) override;
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  // After the caption: the check mark beside its letters.
  void place_check_beside_caption();
  void onClick() override;
};

}  // namespace vesk::contents::mission::ui::mission_home::tab
