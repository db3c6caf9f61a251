/*
 * Makes particle systems from a loaded effect until dispose() ends it.
 */
#include "common_lib/file_loader/particle/particle_data.h"

#include "platform/display/particle/particle_system.h"
#include "platform/display/texture.h"

namespace vesk::common_lib::file_loader::particle {

std::shared_ptr<platform::particle_system> particle_data::make_particle() const {
  if (disposed_ || (!tex_ && !placeholder_)) return nullptr;
  return platform::particle_system::create(xml_, tex_);
}

void particle_data::dispose() {
  // A placeholder has no texture to lose, so only this flag stops make_particle() for it.
  disposed_ = true;
  if (tex_) tex_->dispose();
  tex_.reset();
}

}  // namespace vesk::common_lib::file_loader::particle
