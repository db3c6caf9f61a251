#pragma once
// The settings of a particle emitter, read from the Particle Designer ".pex" XML form.
// Angles are kept in degrees as in the file; directions are measured on screen (x to
// the right, y down), so an angle of 90 emits downwards. A plain copyable value.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

struct particle_color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const particle_color&) const = default;
};

struct particle_config {
  enum class emitter_kind { gravity = 0, radial = 1 };
  // The most particles one emitter keeps alive: more than a screen shows. A description
  // that asks for more is refused.
  static constexpr int MAX_PARTICLES = 2000;

  // The largest picture a file may embed, as PNG bytes and as pixels on a side: a
  // particle texture is small, and the file comes from outside.
  static constexpr std::size_t MAX_EMBEDDED_TEXTURE_BYTES = std::size_t{4} << 20;
  static constexpr int MAX_EMBEDDED_TEXTURE_SIDE = 2048;

  std::string texture_name;  // the file named by <texture name=…>
  // The PNG embedded in the file (<texture data=…>, gzipped, then Base64-encoded); null
  // when there is none or it cannot be used (not Base64, not gzip, larger than the
  // bounds above, not a PNG): the named file is used instead. Shared, so that copies of
  // the settings do not copy the picture.
  std::shared_ptr<const std::string> embedded_texture;
  emitter_kind emitter = emitter_kind::gravity;
  float source_x = 0, source_y = 0;
  float source_x_variance = 0, source_y_variance = 0;
  float speed = 0, speed_variance = 0;
  float lifespan = 1, lifespan_variance = 0;
  float angle = 0, angle_variance = 0;
  float gravity_x = 0, gravity_y = 0;
  float radial_acceleration = 0, radial_acceleration_variance = 0;
  float tangential_acceleration = 0, tangential_acceleration_variance = 0;
  particle_color start_color, start_color_variance{0, 0, 0, 0};
  particle_color finish_color, finish_color_variance{0, 0, 0, 0};
  int max_particles = 100;
  float start_size = 10, start_size_variance = 0;
  float finish_size = 10, finish_size_variance = 0;
  // Seconds of emission for start() without a duration; below 0 endless.
  float duration = -1;
  // Radial emitters: particles circle the source from max_radius toward min_radius.
  float max_radius = 0, max_radius_variance = 0;
  float min_radius = 0, min_radius_variance = 0;
  float rotate_per_second = 0, rotate_per_second_variance = 0;
  // Spin of each particle, degrees.
  float rotation_start = 0, rotation_start_variance = 0;
  float rotation_end = 0, rotation_end_variance = 0;
  // OpenGL blend factors of the file (770 GL_SRC_ALPHA, 771 GL_ONE_MINUS_SRC_ALPHA, 1 GL_ONE).
  int blend_source = 770, blend_destination = 771;

  // Additive when the destination factor is GL_ONE.
  bool additive() const { return blend_destination == 1; }

  // Elements missing from the file keep their defaults; element names are matched
  // without regard to case (files in the wild differ). Null, with the reason in
  // out_error, for text that is not XML, has no <particleEmitterConfig> root, or asks
  // for more than MAX_PARTICLES particles.
  static std::optional<particle_config> parse(std::string_view in_xml, std::string* out_error = nullptr);
};

}  // namespace vesk::platform
