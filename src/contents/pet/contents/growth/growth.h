#pragma once
// The growth panel of the pet card: a bar of six tabs over their pages (level-up,
// reinforcement, star-up, transcendence, ring, ring pet), one page shown at a time and
// filled with the pet the card shows. Built once by the card with its atlas; lives as
// long as the card.
#include <cstdint>
#include <map>
#include <memory>

#include "contents/pet/contents/growth/page_info.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}
namespace vesk::ui::common::tab {
class tab_btn_interface;
}
namespace vesk::obj::pet::logic::data {
class pet_data;
}

namespace vesk::contents::pet::contents::growth {

namespace tab {
class tab_list;
}
namespace inventory {
class inventory;
}
namespace inventory_ring {
class inventory_ring;
}

class growth : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_EQUIPMENT_DETAIL_HIDE = "equipment_detail_hide";
  static constexpr const char* EVENT_RING_PET_DETAIL_HIDE = "ring_pet_detail_hide";
  static constexpr double TAB_HEIGHT = 50;

  // Nothing is built without an atlas.
  static std::shared_ptr<growth> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  void init_etc();
  // False without pet data.
  bool set_info(const vesk::obj::pet::logic::data::pet_data* in_data, bool in_is_party, int32_t in_dungeon_index);
  bool refresh_current_part();
  void reset_tab();
  bool show_inventory();
  bool show_inventory_ring();
  bool unselect_inven();
  bool unselect_inven_ring();
  void reset_list_rect();
  ::vesk::ui::common::tab::tab_btn_interface* get_tab_item(int in_type) const;
  void dispose() override;

  page_info info() const { return {pet_index_, is_party_, dungeon_index_}; }
  // The page shown now; null before the first selection.
  ::vesk::ui::common::part_abstract* current_part() const { return current_part_; }
  ::vesk::ui::common::part_abstract* get_part(int in_type) const;
  const std::shared_ptr<tab::tab_list>& tab_list() const { return tab_list_; }
  // The ring page (tab 4) and the ring-pet page (tab 5).
  const std::shared_ptr<inventory::inventory>& ring_page() const { return ring_page_; }
  const std::shared_ptr<inventory_ring::inventory_ring>& ring_pet_page() const { return ring_pet_page_; }

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void on_select(int in_type);
  bool select_tab(int in_type);

  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> parts_;
  std::shared_ptr<inventory::inventory> ring_page_;
  std::shared_ptr<inventory_ring::inventory_ring> ring_pet_page_;
  ::vesk::ui::common::part_abstract* current_part_ = nullptr;
  platform::listener_handle select_;
  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
  bool is_party_ = false;
};

}  // namespace vesk::contents::pet::contents::growth
