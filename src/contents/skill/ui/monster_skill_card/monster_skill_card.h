#pragma once
// The monster skill card (kind 32): the monster a monster skill brings, as a live model,
// with the skill's icon and level, the monster's own skill, its five main stats as the
// skill would bring it, a side panel with all its stats and the way to its special
// abilities. Only shows; opened with the skill index, made on show, disposed after hiding.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::unit::ui::stat {
class stat_group;
}
namespace vesk::obj::monster::ui {
class monster;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}
namespace vesk::contents::skill::logic::info {
class skill_info;
}

namespace vesk::contents::skill::ui::monster_skill_card {

// Five stat lines: the summoned monster's value and the ratio of the skill level.
class stat_group : public platform::display_object_container {
 public:
  static constexpr std::array<int32_t, 5> STATS = {0, 1, 2, 3, 4};
  stat_group();
  // False without a record, a monster-skill row, or a stat.
  bool set_info(int32_t in_level, const ::vesk::obj::unit::skill_record::skill_data* in_data);
  const std::shared_ptr<platform::text_field>& row(int in_i) const { return rows_[in_i]; }
  void dispose() override;

 private:
  std::array<std::shared_ptr<platform::text_field>, 5> rows_;
};

class monster_skill_card_detail : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  // The window its special ability button shows, with the card's skill, and the name the
  // card's window joins the button by, which its tap runs.
  static constexpr unsigned ABILITY_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY;
  static constexpr const char* ABILITY_JOIN = "special_ability";
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 700;
  static constexpr double MODEL_MAX_HEIGHT = 200;
  static constexpr double MODEL_BOTTOM_Y = 290;
  explicit monster_skill_card_detail(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  bool set_info(const ::vesk::obj::unit::skill_record::skill_data* in_data, const logic::info::skill_info* in_info);
  // The model's scale: kept when it fits, else the smaller of the two limits' ratios.
  static double fit_scale(double in_card_width, double in_model_width, double in_model_height);
  int32_t skill_index() const { return skill_index_; }
  const std::shared_ptr<obj::monster::ui::monster>& model() const { return model_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_skill_name() const { return txt_skill_name_; }
  const std::shared_ptr<stat_group>& stats() const { return stat_group_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_ability() const { return btn_ability_; }
  void on_special_ability();
  void dispose() override;

 private:
  void set_model(int32_t in_monster_index);

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t skill_index_ = -1;
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<platform::display_object_container> layer_model_;
  std::shared_ptr<obj::monster::ui::monster> model_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_level_title_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_skill_name_;
  std::shared_ptr<platform::text_field> txt_skill_desc_;
  std::shared_ptr<stat_group> stat_group_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_stat_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_ability_;
};

// The side panel with every stat of the summoned monster.
class stat : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 360;
  explicit stat(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build();
  bool set_info(const ::vesk::obj::unit::skill_record::skill_data* in_data, const logic::info::skill_info* in_info);
  void show();
  void hide();
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<::vesk::obj::unit::ui::stat::stat_group>& stat_group() const { return stat_group_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<::vesk::obj::unit::ui::stat::stat_group> stat_group_;
  std::shared_ptr<platform::button> btn_close_;
};

class monster_skill_card : public ::vesk::ui::popup::gpu::popup {
 public:
  monster_skill_card(int in_type, bool in_is_auto_remove);
  ~monster_skill_card() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_stat_click();
  void on_close();
  const std::shared_ptr<monster_skill_card_detail>& card() const { return card_; }
  const std::shared_ptr<stat>& side_panel() const { return stat_; }
  int32_t skill_index() const { return skill_index_; }
  double group_width() const { return group_width_; }
  double group_height() const { return group_height_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;

 private:
  bool fill();
  void recentre();

  int32_t skill_index_ = -1;
  std::shared_ptr<monster_skill_card_detail> card_;
  std::shared_ptr<stat> stat_;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle pos_listener_;
};

}  // namespace vesk::contents::skill::ui::monster_skill_card
