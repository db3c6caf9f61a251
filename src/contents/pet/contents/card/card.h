#pragma once
// The body of the pet card: one pet, owned or not, with its picture and animated model,
// name, class line, stars, level badges, skill, star abilities, ring slots and the growth
// panel; the close, stat, ring pet and party buttons. It reports its buttons through
// "event_hide", "stat_click" and "ring_pet_overview_click", and asks the party panels for
// a member change. Built by the pet card popup with its atlas; lives as long as it.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/pet/contents/card/obj/card_face.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::common {
class level_up_effect;
}
namespace vesk::ui::common::tab {
class tab_btn_interface;
}

namespace vesk::contents::pet::contents::growth {
class growth;
}

namespace vesk::ui::common::card::lv {
class lv_abstract;
}
namespace vesk::contents::pet::contents::card {

namespace equipment {
class equipment_group;
}

class card : public obj::card_face {
 public:
  static constexpr double WIDTH = 800;
  static constexpr double HEIGHT = 716;
  static constexpr double MODEL_BOTTOM_Y = 250;
  static constexpr double GROWTH_Y = 446;

  // The party button exists only when the card is built over the pet management popup
  // (19) or the dungeon party popup (52).
  static std::shared_ptr<card> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False (panel unchanged) without a pet record; in_info is the owned record or null.
  bool set_info(int32_t in_dungeon_index, int32_t in_party_index,
                const ::vesk::obj::pet::logic::data::pet_data* in_data,
                ::vesk::obj::pet::logic::info::pet_info* in_info);
  void init_etc();
  void reset_tab();
  void equipment_equip();
  void unselect_equip();
  void show_inventory();
  void show_inventory_ring();
  ::vesk::ui::common::tab::tab_btn_interface* get_tab_item(int in_type) const;
  void reset_list_rect();

  void on_party();
  // The member change request the party panels take: then the card asks to close.
  void member_change();

  int32_t dungeon_index() const { return dungeon_index_; }
  int32_t party_index() const { return party_index_; }
  double card_width() const;
  double card_height() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_party() const { return btn_party_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv() const { return lv_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv_reinforcement() const { return lv_reinforcement_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv_transcedence() const { return lv_transcedence_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<equipment::equipment_group>& slots() const { return equipment_group_; }
  // The level-up flash, played on the game event "make_level_up_effect".
  const std::shared_ptr<::vesk::ui::common::level_up_effect>& level_up_effect() const { return level_up_effect_; }
  const std::shared_ptr<growth::growth>& growth_panel() const { return growth_; }
  const std::shared_ptr<platform::text_field>& txt_class() const { return txt_info(); }
  void dispose() override;

 protected:
  card() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool add_event() override;
  bool remove_event() override;
  void ask_existing_party();
  void show_expedition_error();

  int32_t dungeon_index_ = -1;
  int32_t party_index_ = -1;
  std::vector<platform::listener_handle> listeners_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_layer_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_reinforcement_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_transcedence_;
  std::shared_ptr<equipment::equipment_group> equipment_group_;
  std::shared_ptr<::vesk::ui::common::level_up_effect> level_up_effect_;
  std::shared_ptr<growth::growth> growth_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_party_;
};

}  // namespace vesk::contents::pet::contents::card
