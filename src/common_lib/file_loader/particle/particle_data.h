#pragma once
// One loaded particle effect: its parsed description and its texture, shared by every
// particle system made from it. A placeholder effect (files missing) has no texture and
// makes systems that draw a placeholder box.
#include <memory>

#include "platform/display/particle/particle_config.h"

namespace vesk::platform {
class particle_system;
class texture;
}  // namespace vesk::platform

namespace vesk::common_lib::file_loader::particle {

class particle_data {
 public:
  particle_data(platform::particle_config in_xml, std::shared_ptr<platform::texture> in_tex,
                bool in_placeholder = false)
      : xml_(std::move(in_xml)), tex_(std::move(in_tex)), placeholder_(in_placeholder) {}

  const platform::particle_config& xml() const { return xml_; }
  const std::shared_ptr<platform::texture>& tex() const { return tex_; }
  bool is_placeholder() const { return placeholder_; }
  // A new system; null after dispose, or when the texture is missing on a real effect.
  std::shared_ptr<platform::particle_system> make_particle() const;
  void dispose();

 private:
  platform::particle_config xml_;
  std::shared_ptr<platform::texture> tex_;
  bool placeholder_ = false;
  bool disposed_ = false;
};

}  // namespace vesk::common_lib::file_loader::particle
