#pragma once
// A frame animation of the effect atlas played once at its base info's rate, centred on
// its position, tinted, scaled (fixed, or fitted to the parent's width) and faded by
// the info of the effect id it is shown for. Effect 2 lingers 0.3 s (game time) after
// its last frame; every other completes with it. Without art: one placeholder picture.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/effect_abstract.h"

namespace vesk::platform {
class movie_clip;
class color_matrix_filter;
}  // namespace vesk::platform
namespace vesk::obj::effect::logic::info::sprite {
class effect_base_info_sprite;
class effect_info_sprite;
}  // namespace vesk::obj::effect::logic::info::sprite

namespace vesk::obj::effect::ui::sprite_effect {

class sprite_effect : public effect_abstract {
 public:
  static constexpr int32_t TYPE_LINGERING = 2;
  static constexpr double LINGER_SECONDS = 0.3;

  static std::shared_ptr<sprite_effect> create(int32_t in_type,
                                               const logic::info::sprite::effect_base_info_sprite& in_base_info);
  bool set_info(const platform::display_object_container& in_parent,
                const logic::info::sprite::effect_info_sprite& in_info, double in_scale_offset, double in_parent_width,
                double in_max_scale);
  void show(double in_delay) override;
  void hide() override;
  void dispose() override;
  int32_t type() const { return type_; }
  void set_type(int32_t in_type) { type_ = in_type; }
  const std::shared_ptr<platform::movie_clip>& mc() const { return mc_; }

 protected:
  sprite_effect(int32_t in_type, const logic::info::sprite::effect_base_info_sprite& in_base_info);

 private:
  void build(const logic::info::sprite::effect_base_info_sprite& in_base_info);
  void play();
  void on_clip_complete();

  std::shared_ptr<platform::movie_clip> mc_;
  std::shared_ptr<platform::color_matrix_filter> filter_;
  int32_t type_;
  double delay_ = 0;
  double built_width_ = 0;
  double built_height_ = 0;
  bool is_complete_ = false;
};

}  // namespace vesk::obj::effect::ui::sprite_effect
