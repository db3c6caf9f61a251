#pragma once
// A particle emitter on the display tree: emits textured, tinted, spinning squares as a
// particle_config describes and moves them each step of the animation clock it is added
// to (juggler::add). Particles live in the system's own space. After stop() the living
// particles die out; when the last one is gone it sends "complete" once.
// Owned like any display node; systems made from one description share its texture.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/animatable.h"
#include "platform/display/display_object.h"
#include "platform/display/particle/particle_config.h"
#include "platform/display/render_support.h"

namespace vesk::platform {

class texture;

class particle_system : public display_object, public animatable {
 public:
  // The most particles born in one step, however short the lifespan: what one frame
  // can show, so a hostile description cannot make a frame spin.
  static constexpr int MAX_SPAWNS_PER_STEP = 256;

  // A null texture draws a placeholder box (traced once under the config's texture name).
  static std::shared_ptr<particle_system> create(particle_config in_config, std::shared_ptr<texture> in_texture);

  // Emits for in_seconds (infinity: until stop()).
  void start(double in_seconds = std::numeric_limits<double>::infinity());
  // Emits for the description's own duration (endless when it is below 0).
  void start_with_config_duration();
  // Stops emitting; with in_clear the living particles go at once too (no "complete").
  void stop(bool in_clear = false);
  bool is_emitting() const { return emission_time_ > 0; }
  int num_particles() const { return static_cast<int>(particles_.size()); }
  int capacity() const { return config_.max_particles; }

  // The description in use; changes apply to particles emitted from then on.
  particle_config& config() { return config_; }
  const particle_config& config() const { return config_; }
  float lifespan() const { return config_.lifespan; }
  void set_lifespan(float in_seconds);
  float lifespan_variance() const { return config_.lifespan_variance; }
  void set_lifespan_variance(float in_seconds) { config_.lifespan_variance = in_seconds; }
  float emitter_x() const { return config_.source_x; }
  float emitter_y() const { return config_.source_y; }
  void set_emitter_x(float in_x) { config_.source_x = in_x; }
  void set_emitter_y(float in_y) { config_.source_y = in_y; }
  float emitter_x_variance() const { return config_.source_x_variance; }
  float emitter_y_variance() const { return config_.source_y_variance; }
  void set_emitter_x_variance(float in_v) { config_.source_x_variance = in_v; }
  void set_emitter_y_variance(float in_v) { config_.source_y_variance = in_v; }
  const std::shared_ptr<platform::texture>& get_texture() const { return texture_; }

  void advance_time(double in_seconds) override;
  display_object* animated_node() override { return this; }
  rectangle get_bounds(const display_object* in_target_space) const override;
  void render(render_support& in_support) override;
  void dispose() override;

 private:
  particle_system(particle_config in_config, std::shared_ptr<platform::texture> in_texture);

  struct particle {
    float x, y, start_x, start_y;
    float vx, vy;
    float radial_accel, tangential_accel;
    float emit_angle, emit_radius, emit_radius_delta, emit_rotation, emit_rotation_delta;
    float r, g, b, a, dr, dg, db, da;
    float size, size_delta;
    float rotation, rotation_delta;
    float life, total_life;
  };
  void spawn();
  void step(particle& io_p, float in_dt) const;

  particle_config config_;
  std::shared_ptr<platform::texture> texture_;
  std::vector<particle> particles_;
  double emission_time_ = 0;
  double frame_time_ = 0;
  bool completion_pending_ = false;
  std::vector<render_vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace vesk::platform
