#pragma once
// The tab bar of the heroine's equipment management panel: weapon, shield, ring and
// armour, and, in the normal panel only, the crafting recipes last. A separator stands
// after every tab. Owned by the management panel.
#include <memory>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::equipment::ui::equipment_manage::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_WEAPON = 0;
  static constexpr int TAB_SHIELD = 1;
  static constexpr int TAB_RING = 2;
  static constexpr int TAB_ARMOR = 3;
  static constexpr int TAB_MAKE = 4;
  static constexpr uint32_t COLOR_SELECT = 0xFFFF00;
  static constexpr uint32_t COLOR_NORMAL = 0xAAAAAA;
  static constexpr uint32_t COLOR_MAKE = 0x33FF00;
  // The shared tab button drawn at this scale, so that five fit the panel's width.
  static constexpr double TAB_SCALE = 0.62;
  // In the tab's own units: about 15 px on screen at the tab's scale.
  static constexpr double CAPTION_SIZE = 25;
  static constexpr double LINE_WIDTH = 2;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_use_make);
  bool use_make() const { return use_make_; }
  std::size_t tab_count() const { return item_vec_.size(); }
  void dispose() override;

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  bool use_make_ = true;
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::tab
