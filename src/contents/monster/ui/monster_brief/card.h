#pragma once
// The monster card: title, name, level badge, the animated model, the skill line, five
// stat rows, a close button ("event_hide") and a stat button ("stat_click"). Owned by the
// monster card popup's group; its model lives as long as it does.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::monster::logic::data {
class monster_data;
}
namespace vesk::obj::monster::ui {
class monster;
}

namespace vesk::contents::monster::ui::monster_brief {

class stat_group;

class card : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr double WIDTH = 420;
  static constexpr double HEIGHT = 640;
  // The model is shrunk to fit the card's width and this height, never enlarged.
  static constexpr double MODEL_MAX_HEIGHT = 200;
  static constexpr double MODEL_BOTTOM_Y = 330;

  static std::shared_ptr<card> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False without data or below level 1; otherwise the badge, name, model, skill line and
  // stat rows, in that order.
  bool set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv);
  // The scale that fits a model of that size on a card of that width (1 when it fits).
  static double fit_scale(double in_card_width, double in_model_width, double in_model_height);

  double card_width() const;
  double card_height() const;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_lv() const { return txt_lv_; }
  const std::shared_ptr<platform::text_field>& txt_skill_name() const { return txt_skill_name_; }
  const std::shared_ptr<platform::text_field>& txt_skill_desc() const { return txt_skill_desc_; }
  const std::shared_ptr<obj::monster::ui::monster>& model() const { return model_; }
  const std::shared_ptr<stat_group>& stats() const { return stat_group_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::button>& btn_stat() const { return btn_stat_; }
  void dispose() override;

 protected:
  card() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void set_model(int in_index);
  void set_skill(const obj::monster::logic::data::monster_data* in_data);
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<platform::image> img_lv_bg_;
  std::shared_ptr<platform::image> img_skill_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_lv_title_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::shared_ptr<platform::text_field> txt_skill_name_;
  std::shared_ptr<platform::text_field> txt_skill_desc_;
  std::shared_ptr<platform::display_object_container> layer_model_;
  std::shared_ptr<obj::monster::ui::monster> model_;
  std::shared_ptr<stat_group> stat_group_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<platform::button> btn_stat_;
};

}  // namespace vesk::contents::monster::ui::monster_brief
