#pragma once
// The value and price widgets of the skill screens: the level-up line (value now, arrow,
// value at the next level), the description block of a normal skill, the stat ratios of
// a monster skill, and the two price buttons (price only; material and price). Each is
// owned by the panel or row that builds it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::unit::skill_record::skill_hero_data {
class skill_hero_data;
}
namespace vesk::obj::unit::skill_record::skill_monster_data {
class skill_monster_data;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}
namespace vesk::contents::skill::logic::info {
class skill_info;
}

namespace vesk::contents::skill::ui::widget {

class stat_level_up : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR_NEXT = 0x33FF00;
  explicit stat_level_up(const std::shared_ptr<platform::texture>& in_arrow);
  // False without a row; at or above the max level the line is hidden.
  bool set_info(int32_t in_level, int32_t in_max_level,
                const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row,
                const std::string& in_prefix);
  // The row's value at a level, as the line writes it.
  static std::string str_value_at(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_row,
                                  int32_t in_level);
  const std::shared_ptr<platform::text_field>& txt_current() const { return txt_current_; }
  const std::shared_ptr<platform::text_field>& txt_next() const { return txt_next_; }
  const std::shared_ptr<platform::image>& img_arrow() const { return img_arrow_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::image> img_arrow_;
  std::shared_ptr<platform::text_field> txt_current_;
  std::shared_ptr<platform::text_field> txt_next_;
};

// Description and level-up line of a skill that is not a monster skill.
class stat_normal_skill : public platform::display_object_container {
 public:
  static constexpr double DESC_WIDTH = 396;
  explicit stat_normal_skill(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool set_info(int32_t in_level, int32_t in_max_level,
                const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row,
                const ::vesk::obj::unit::skill_record::skill_data* in_data, const logic::info::skill_info* in_info);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<stat_level_up>& line() const { return line_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<stat_level_up> line_;
};

// The five stat ratios a monster skill gives its monster at a level.
class stat_monster_skill_group : public platform::display_object_container {
 public:
  stat_monster_skill_group();
  bool set_info(int32_t in_level, int32_t in_max_level,
                const ::vesk::obj::unit::skill_record::skill_monster_data::skill_monster_data* in_row);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& row(int in_i) const { return rows_[in_i]; }
  void dispose() override;

 private:
  std::shared_ptr<platform::text_field> rows_[5];
};

// A button with a currency picture and a price; with a material, the material's count
// stands before the price.
class buy_btn : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 180;
  static constexpr double HEIGHT = 56;
  buy_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
          std::function<void()> in_on_press);
  bool set_info(int32_t in_pay_type, double in_price);
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  int32_t pay_type() const { return pay_type_; }
  void dispose() override;

 protected:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_goods_;
  std::shared_ptr<platform::text_field> txt_price_;
  int32_t pay_type_ = -1;
};

class btn_buy_with_material : public buy_btn {
 public:
  btn_buy_with_material(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
                        std::function<void()> in_on_press);
  bool set_info(int32_t in_material_type, int32_t in_material_count, int32_t in_pay_type, double in_price);
  const std::shared_ptr<platform::text_field>& txt_material() const { return txt_material_; }
  int32_t material_count() const { return material_count_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::text_field> txt_material_;
  int32_t material_count_ = 0;
};

}  // namespace vesk::contents::skill::ui::widget
