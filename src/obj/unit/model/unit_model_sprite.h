#pragma once
// The sprite-sheet model: seven frame clips from one atlas (idle, attack, attack point,
// skill, skill point, disappear, hurt), one shown at a time, played on the animation
// clock at the model's frame rate. Only the current clip is on the clock. Without its
// art the clips keep their timing but draw nothing: a posed stand-in figure of the
// body's size, in the unit's own colour, follows the clip that plays.
#include <array>
#include <memory>
#include <string>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class armature;
class movie_clip;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::obj::unit::model {

class unit_model_sprite : public unit_model_abstract {
 public:
  enum clip_index { IDLE, ATTACK, ATTACK_POINT, SKILL, SKILL_POINT, DISAPPEAR, HURT, CLIP_COUNT };

  static std::shared_ptr<unit_model_sprite> create(double in_origin_scale, int in_unit_type, int in_fps = 24);
  ~unit_model_sprite() override;

  // Loads the atlas of that name from the unit type's sprite folder; always true.
  bool init_armature_set(const std::string& in_path, const std::string& in_armature_name, double in_offset_x,
                         double in_offset_y, double in_offset_w, double in_offset_h) override;
  // Builds the clips from an atlas (what the loader's answer does).
  bool set_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  bool ani_idle() override { return play_ani(IDLE); }
  bool ani_dead() override { return play_ani(DISAPPEAR); }
  bool ani_attack_start() override { return play_ani(ATTACK); }
  bool ani_attack_point() override { return play_ani(ATTACK_POINT); }
  bool ani_skill() override { return play_ani(SKILL); }
  bool ani_skill_point() override { return play_ani(SKILL_POINT); }
  bool ani_hurt() override;
  // The clips keep the rate they were built with.
  bool set_fps(double) override { return true; }
  bool stop() override;
  bool set_loop_skill_point(bool in_is_loop) override;
  bool clear(bool in_is_remove_from_cache) override;

  bool is_hurt_ani_ing() const override { return is_playing(HURT); }
  bool is_skill_ani_ing() const override { return is_playing(SKILL) || is_playing(SKILL_POINT); }
  bool is_attack_ani_ing() const override { return is_playing(ATTACK) || is_playing(ATTACK_POINT); }
  bool is_attack_start_ani_ing() const override { return is_playing(ATTACK); }
  std::string current_ani_name() const override;

  const std::shared_ptr<platform::movie_clip>& clip(clip_index in_i) const { return clips_[in_i]; }
  const std::shared_ptr<platform::movie_clip>& current_mc() const { return current_mc_; }
  // The stand-in figure drawn while the art is missing (null with art).
  const std::shared_ptr<platform::armature>& figure() const { return figure_; }
  int fps() const { return fps_; }

 protected:
  unit_model_sprite(double in_origin_scale, int in_unit_type, int in_fps);

 private:
  bool play_ani(clip_index in_i);
  bool is_playing(clip_index in_i) const;
  void on_clip_complete();
  int index_of(const platform::movie_clip* in_clip) const;

  std::array<std::shared_ptr<platform::movie_clip>, CLIP_COUNT> clips_;
  std::shared_ptr<platform::movie_clip> current_mc_;
  std::shared_ptr<platform::armature> figure_;
  platform::listener_handle current_listener_;
  int unit_type_ = -1;
  int fps_ = 0;
  std::string filename_;
  common_lib::file_loader::texture_atlas::atlas_callback atlas_callback_;
};

}  // namespace vesk::obj::unit::model
