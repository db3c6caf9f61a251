#pragma once
// The recipe detail of the equipment management panel: the product of one crafting
// recipe as a catalogue entry (picture, name, grade and type, stat ranges, abilities,
// how many extra stats it rolls), the player's ingredient stock, and one price button:
// buy while the recipe is not owned, make (with the make conditions) once it is. While
// shown it follows the purchase of the recipe it shows. Owned by the management panel;
// built once and refilled by set_info.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::contents::stat_range {
class stat_range_group;
}
namespace vesk::contents::equipment::ui::contents::ability_range {
class ability_range_group;
}

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

class btn_make;
class condition;

class deck_detail : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 390;
  static constexpr uint32_t COLOR_DESC = 0x33FF00;
  static constexpr uint32_t COLOR_SET = 0x33FFFF;
  // The stat ranges: two columns of five rows.
  static constexpr int STAT_ROWS_PER_COLUMN = 5;
  static constexpr double STAT_COLUMN_WIDTH = 310;
  static constexpr double STAT_SCALE = 0.72;
  // The ingredient types whose stock the strip shows (grades D to A).
  static constexpr int32_t INGREDIENT_TYPE_COUNT = 4;
  // The window the set effect button opens (a set grade product's).
  static constexpr unsigned SET_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT;
  // The name its window joins the set effect button by, which the button's tap runs.
  static constexpr const char* SET_JOIN = "recipe_set_effect";

  static std::shared_ptr<deck_detail> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False, with nothing changed, for a negative index or a recipe, product or base that
  // does not exist.
  bool set_info(int32_t in_make_index);
  void show();
  void hide();
  void dispose() override;

  int32_t make_index() const { return make_index_; }
  // The record of the shown recipe's product, whose set effect the set button opens; -1
  // without a recipe.
  int32_t product_index() const;
  bool is_listening() const { return did_add_event_; }
  const std::shared_ptr<btn_make>& btn_make_do() const { return btn_make_; }
  const std::shared_ptr<btn_make>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<condition>& condition_block() const { return condition_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_set() const { return btn_set_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_grade() const { return txt_grade_; }
  const std::shared_ptr<platform::text_field>& txt_random() const { return txt_random_; }
  const std::shared_ptr<platform::text_field>& txt_ingredient() const { return txt_ingredient_; }
  const std::shared_ptr<contents::stat_range::stat_range_group>& stat_group() const { return stat_group_; }
  const std::shared_ptr<contents::ability_range::ability_range_group>& ability_group() const { return ability_group_; }

  // What the presses do (the buttons call these).
  void on_make();
  void on_buy();
  void on_set_effect();

 protected:
  deck_detail() = default;

 private:
  void build();
  // Ownership decides the condition block and which price button shows.
  void refresh_ownership();
  void refresh_ingredient();
  void confirm(uint32_t in_message_key, void (*in_action)(int32_t));

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t make_index_ = -1;
  bool did_add_event_ = false;
  std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_grade_;
  std::shared_ptr<platform::text_field> txt_random_;
  std::shared_ptr<platform::text_field> txt_ingredient_;
  std::shared_ptr<contents::stat_range::stat_range_group> stat_group_;
  std::shared_ptr<contents::ability_range::ability_range_group> ability_group_;
  std::shared_ptr<condition> condition_;
  std::shared_ptr<btn_make> btn_make_;
  std::shared_ptr<btn_make> btn_buy_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_set_;
  std::vector<platform::listener_handle> child_listeners_;
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
