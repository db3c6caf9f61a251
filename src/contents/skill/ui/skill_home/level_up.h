#pragma once
// The lower part of the skill card: the skill last picked, its level out of the max, its
// values now and at the next level and the level-up button with the price (and the boss
// material of a monster skill). Empty until a skill is picked. Owned by the card; it
// listens to nothing: the card tells it what to show.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::skill::ui::widget {
class buy_btn;
class btn_buy_with_material;
class stat_normal_skill;
class stat_monster_skill_group;
}  // namespace vesk::contents::skill::ui::widget

namespace vesk::contents::skill::ui::skill_home {

class level_up : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 540;
  static constexpr double HEIGHT = 230;
  static constexpr uint32_t COLOR_EMPTY_TITLE = 0xB1A280;
  // The windows its buttons show for a monster skill: the picture and the question mark
  // its card, the special ability button its special ability.
  static constexpr unsigned MONSTER_DETAIL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_MONSTER_SKILL_CARD;
  static constexpr unsigned ABILITY_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY;
  // The names the window joins the picture's question button and the ability button by,
  // which their taps (and a tap on the picture) run.
  static constexpr const char* MONSTER_DETAIL_JOIN = "level_up_monster_card";
  static constexpr const char* ABILITY_JOIN = "level_up_special_ability";
  // Whether the panel shows a monster skill, whose card the picture opens.
  bool shows_monster_skill() const;

  explicit level_up(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  // A negative index, or a skill that cannot be shown, gives the empty state and false.
  bool refresh(int32_t in_skill_index);
  bool reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // What the buttons and a tap on the picture do.
  void on_level_up();
  void on_tap_picture();
  void on_special_ability();

  int32_t skill_index() const { return skill_index_; }
  int32_t max_level() const { return max_level_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_skill>& pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_current() const { return txt_current_; }
  const std::shared_ptr<platform::text_field>& txt_next() const { return txt_next_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<platform::text_field>& txt_monster_help() const { return txt_monster_help_; }
  const std::shared_ptr<widget::buy_btn>& buy_btn() const { return buy_btn_; }
  const std::shared_ptr<widget::btn_buy_with_material>& btn_buy_with_material() const { return btn_material_; }
  const std::shared_ptr<platform::button>& btn_question() const { return btn_question_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_ability() const { return btn_ability_; }
  const std::shared_ptr<widget::stat_normal_skill>& stat_normal() const { return stat_normal_; }
  const std::shared_ptr<widget::stat_monster_skill_group>& stat_monster() const { return stat_monster_; }
  void dispose() override;

 private:
  bool show_skill(int32_t in_skill_index);
  void refresh_btn(int32_t in_level);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::text_field> txt_current_;
  std::shared_ptr<platform::text_field> txt_next_;
  std::shared_ptr<platform::text_field> txt_monster_help_;
  std::shared_ptr<widget::buy_btn> buy_btn_;
  std::shared_ptr<widget::btn_buy_with_material> btn_material_;
  std::shared_ptr<platform::button> btn_question_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_ability_;
  std::shared_ptr<widget::stat_normal_skill> stat_normal_;
  std::shared_ptr<widget::stat_monster_skill_group> stat_monster_;
  platform::listener_handle touch_;
  int32_t skill_index_ = -1;
  int32_t max_level_ = 0;
};

}  // namespace vesk::contents::skill::ui::skill_home
