#pragma once
// The body of the pet card: one pet, owned or not, with its picture and animated model,
// name, class line, stars, level badges, skill, star abilities, ring slots and the growth
// panel; the close, stat, ring pet and party buttons. It reports its buttons through
// "event_hide", "stat_click" and "ring_pet_overview_click", and asks the party panels for
// a member change. Built by the pet card popup with its atlas; lives as long as it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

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
namespace vesk::obj::pet::logic::data {
class pet_data;
}
namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::obj::pet::ui {
class pet;
}

namespace vesk::contents::pet::contents::growth {
class growth;
}

namespace vesk::ui::common::card {
class btn_stat;
class btn_ring_pet_overview;
namespace lv {
class lv_abstract;
}
}  // namespace vesk::ui::common::card
namespace vesk::contents::pet::contents::card {

namespace obj {
class skill_desc;
class star_group_include_empty;
namespace ability {
class ability_group;
}
}  // namespace obj
namespace equipment {
class equipment_group;
}

class card : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr const char* EVENT_RING_PET_OVERVIEW_CLICK = "ring_pet_overview_click";
  static constexpr double WIDTH = 800;
  static constexpr double HEIGHT = 716;
  static constexpr double MODEL_BOTTOM_Y = 250;
  static constexpr double GROWTH_Y = 446;
  // The normal party set stands for the main and infinity dungeons and the lobby.
  static constexpr int32_t DUNGEON_NORMAL = 20;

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

  int32_t pet_index() const { return pet_index_; }
  int32_t dungeon_index() const { return dungeon_index_; }
  int32_t party_index() const { return party_index_; }
  double card_width() const;
  double card_height() const;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<vesk::ui::common::card::btn_stat>& btn_stat() const { return btn_stat_; }
  const std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview>& btn_ring_pet_overview() const {
    return btn_ring_pet_overview_;
  }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_party() const { return btn_party_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv() const { return lv_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv_reinforcement() const { return lv_reinforcement_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv_transcedence() const { return lv_transcedence_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<obj::star_group_include_empty>& stars() const { return stars_; }
  const std::shared_ptr<obj::skill_desc>& skill() const { return skill_desc_; }
  const std::shared_ptr<obj::ability::ability_group>& abilities() const { return ability_group_; }
  const std::shared_ptr<equipment::equipment_group>& slots() const { return equipment_group_; }
  // The level-up flash, played on the game event "make_level_up_effect".
  const std::shared_ptr<::vesk::ui::common::level_up_effect>& level_up_effect() const { return level_up_effect_; }
  const std::shared_ptr<growth::growth>& growth_panel() const { return growth_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_class() const { return txt_class_; }
  const std::shared_ptr<::vesk::obj::pet::ui::pet>& model() const { return model_; }
  void dispose() override;

 protected:
  card() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void add_event();
  void remove_event();
  void set_model(int32_t in_pet_index);
  void layout_texts();
  void play_attack();
  void ask_existing_party();
  void show_expedition_error();

  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
  int32_t party_index_ = -1;
  bool is_listening_ = false;
  std::vector<platform::listener_handle> listeners_;
  std::vector<platform::listener_handle> child_listeners_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_layer_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<platform::display_object_container> layer_model_;
  std::shared_ptr<::vesk::obj::pet::ui::pet> model_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<obj::star_group_include_empty> stars_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_class_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_reinforcement_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_transcedence_;
  std::shared_ptr<obj::skill_desc> skill_desc_;
  std::shared_ptr<obj::ability::ability_group> ability_group_;
  std::shared_ptr<equipment::equipment_group> equipment_group_;
  std::shared_ptr<::vesk::ui::common::level_up_effect> level_up_effect_;
  std::shared_ptr<growth::growth> growth_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<vesk::ui::common::card::btn_stat> btn_stat_;
  std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview> btn_ring_pet_overview_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_party_;
};

}  // namespace vesk::contents::pet::contents::card
