#pragma once
// The boss's hp bar across the top of the battle HUD, in three colour steps: as the
// boss loses hp, the bar of the current third empties and uncovers the colour of the
// next lower third. Ordinary boss monsters carry their portrait beside it; expedition
// monsters show a counting hp number instead.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class fill_bar;
class image;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::tween {
class tween_text;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::stages::ingame_abstract::game_ui {

class boss_info;

class boss_gauge : public platform::display_object_container {
 public:
  static constexpr unsigned MAX_STEP = 2;
  static constexpr double STEP_BORDER_VALUE = 1.0 / 3.0;
  // Below the battle's currency bar (y 15 to 50), so that neither covers the other.
  static constexpr double TOP_Y = 66;
  static constexpr double RIGHT_MARGIN = 160;
  static constexpr double HP_COUNT_SECONDS = 1;

  // Empty without the "ingame" atlas.
  static std::shared_ptr<boss_gauge> create();

  // Takes the boss; false without a unit or its run data.
  bool set_info(const std::shared_ptr<obj::unit::unit>& in_unit);
  // Refused without a bar, a maximum below 1 or for another unit; hp below 1 hides.
  bool set_gauge(int in_id, double in_hp);
  bool show();
  bool hide();
  // False hides; true does nothing.
  void set_visible_ui(bool in_visible);
  void dispose() override;

  int step() const { return step_; }
  int unit_id() const { return unit_id_; }
  // Width of the end pieces and the bar, without the portrait.
  float bar_width() const { return bar_width_; }
  bool use_hp_text() const { return use_hp_text_; }
  const std::shared_ptr<platform::fill_bar>& gauge() const { return gauge_; }
  const std::shared_ptr<platform::image>& img_gauge_bg() const { return img_gauge_bg_; }
  const std::shared_ptr<ui::tween::tween_text>& txt_hp() const { return txt_hp_; }
  const std::shared_ptr<boss_info>& boss_info_part() const { return boss_info_; }
  const std::vector<std::shared_ptr<platform::texture>>& tex_vec() const { return tex_vec_; }

 protected:
  boss_gauge() = default;

 private:
  void build();
  void set_step_textures();
  std::shared_ptr<platform::texture> tex_at(std::size_t in_index) const;

  std::vector<std::shared_ptr<platform::texture>> tex_vec_;
  int step_ = static_cast<int>(MAX_STEP);
  std::shared_ptr<platform::image> img_gauge_bg_;
  std::shared_ptr<platform::fill_bar> gauge_;
  std::shared_ptr<platform::image> img_deco_left_;
  std::shared_ptr<platform::image> img_deco_right_;
  std::shared_ptr<ui::tween::tween_text> txt_hp_;
  int unit_id_ = -1;
  double max_hp_ = 0;
  // Width of the end pieces and the bar, laid out once when built.
  float bar_width_ = 0;
  bool use_hp_text_ = false;
  std::shared_ptr<boss_info> boss_info_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
