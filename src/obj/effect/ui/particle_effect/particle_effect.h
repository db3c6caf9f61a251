#pragma once
// A particle emitter of the particle folder, loaded once it is on the display tree:
// sized to the parent's width (by the scale offset, capped at the base info's maximum),
// optionally recoloured, and run for its duration (game time; 0 or less: without end).
// It completes when the emission is over and its last particle has gone.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/effect_abstract.h"

namespace vesk::ui::gpu {
class particle_obj;
}
namespace vesk::obj::effect::logic::info::particle {
class effect_base_info_particle;
class effect_info_particle;
}  // namespace vesk::obj::effect::logic::info::particle

namespace vesk::obj::effect::ui::particle_effect {

class particle_effect : public effect_abstract {
 public:
  static std::shared_ptr<particle_effect> create(int32_t in_type,
                                                 const logic::info::particle::effect_base_info_particle& in_base_info);
  bool set_info(const platform::display_object_container* in_parent,
                const logic::info::particle::effect_info_particle* in_info, double in_scale_offset);
  // The same for a parent of that width (a unit's body, which its display bounds exceed).
  bool set_info(double in_parent_width, const logic::info::particle::effect_info_particle* in_info,
                double in_scale_offset);
  bool set_life_span(double in_factor);
  void show(double in_delay) override;
  void hide() override;
  void dispose() override;
  int32_t type() const { return type_; }
  void set_type(int32_t in_type) { type_ = in_type; }
  double start_size() const { return start_size_; }
  double end_size() const { return end_size_; }
  const std::shared_ptr<vesk::ui::gpu::particle_obj>& particle_obj() const { return particle_obj_; }

 protected:
  particle_effect(int32_t in_type, const logic::info::particle::effect_base_info_particle& in_base_info);

 private:
  void build(const logic::info::particle::effect_base_info_particle& in_base_info);
  void on_loaded();
  void apply();
  void play();

  std::shared_ptr<vesk::ui::gpu::particle_obj> particle_obj_;
  int32_t type_;
  double duration_ = 0;
  double x_variance_ = 0;
  double y_variance_ = 0;
  double max_scale_ = 0;
  double def_start_size_ = 0;
  double def_end_size_ = 0;
  uint32_t def_start_color_ = 0xFFFFFFFF;
  double start_size_ = 0;
  double end_size_ = 0;
  double parent_width_ = 0;
  bool use_color_ = false;
  uint32_t color_ = 0xFFFFFF;
  double scale_offset_ = 1;
  double delay_ = 0;
};

}  // namespace vesk::obj::effect::ui::particle_effect
