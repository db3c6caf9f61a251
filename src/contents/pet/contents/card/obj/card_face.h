#pragma once
// What the pet card and the brief pet card show alike of one pet, owned or not: the
// animated model (a tap on it plays its attack), the title, the name with job and card
// count, the stars, the class line, the skill with the star abilities under it, and the
// close, stat and ring pet buttons, which send "event_hide", "stat_click" and
// "ring_pet_overview_click" (the ring pet button only for a pet a ring pet belongs to).
// Each card places these and adds its own parts.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::pet::logic::data {
class pet_data;
}
namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::obj::pet::ui {
class pet;
}
namespace vesk::ui::common::card {
class btn_stat;
class btn_ring_pet_overview;
}  // namespace vesk::ui::common::card

namespace vesk::contents::pet::contents::card::obj {

class skill_desc;
class star_group_include_empty;
namespace ability {
class ability_group;
}

class card_face : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr const char* EVENT_RING_PET_OVERVIEW_CLICK = "ring_pet_overview_click";

  // The close button's tap: a click and "event_hide".
  void on_close();

  int32_t pet_index() const { return pet_index_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<vesk::ui::common::card::btn_stat>& btn_stat() const { return btn_stat_; }
  const std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview>& btn_ring_pet_overview() const {
    return btn_ring_pet_overview_;
  }
  const std::shared_ptr<star_group_include_empty>& stars() const { return stars_; }
  const std::shared_ptr<skill_desc>& skill() const { return skill_desc_; }
  const std::shared_ptr<ability::ability_group>& abilities() const { return ability_group_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_info() const { return txt_info_; }
  const std::shared_ptr<::vesk::obj::pet::ui::pet>& model() const { return model_; }
  void dispose() override;

 protected:
  card_face() = default;

  // The layer the model stands on, its feet at that point.
  void init_model_layer(double in_model_x, double in_model_bottom_y);
  void init_stars(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, double in_y);
  void init_title(double in_x, double in_y, double in_w, double in_h, const char* in_key);
  void init_name(double in_x, double in_y, double in_w, double in_h, int in_size);
  void init_info(double in_x, double in_y, double in_w, double in_h, int in_size, const char* in_align);
  // The skill at that point and the abilities under it, in_gap below its text.
  void init_skill_abilities(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, double in_y,
                            double in_text_width, double in_gap);
  // The close button, and the stat button with the ring pet button (hidden) below it.
  void init_buttons(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_close_x, double in_close_y,
                    double in_stat_x, double in_stat_y, double in_ring_pet_y);
  // Hears the taps on units (the model's plays its attack); false when already heard.
  virtual bool add_event();
  virtual bool remove_event();
  // The pet's name, model, stars, skill, abilities, class line and ring pet button; in_info
  // is the owned record or null.
  void fill_face(const ::vesk::obj::pet::logic::data::pet_data& in_data,
                 const ::vesk::obj::pet::logic::info::pet_info* in_info);
  void play_attack();

  int32_t pet_index_ = -1;
  std::vector<platform::listener_handle> child_listeners_;
  std::shared_ptr<skill_desc> skill_desc_;
  std::shared_ptr<ability::ability_group> ability_group_;

 private:
  void set_model(int32_t in_pet_index);
  void layout_texts();

  bool is_listening_ = false;
  platform::listener_handle touch_unit_listener_;
  double model_x_ = 0;
  double model_bottom_y_ = 0;
  double ability_gap_ = 0;
  std::shared_ptr<platform::display_object_container> layer_model_;
  std::shared_ptr<::vesk::obj::pet::ui::pet> model_;
  std::shared_ptr<star_group_include_empty> stars_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_info_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<vesk::ui::common::card::btn_stat> btn_stat_;
  std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview> btn_ring_pet_overview_;
};

}  // namespace vesk::contents::pet::contents::card::obj
