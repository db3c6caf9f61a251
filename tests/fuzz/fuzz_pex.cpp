// A particle description through its reader, its embedded picture (if any) through the
// picture decoder, then an emitter made from it runs for a moment of animation time. Numbers from the file must never
// size an allocation or a loop beyond reason.
#include <limits>

#include "display_fuzz.h"
#include "fuzz_support.h"
#include "platform/display/display_object.h"
#include "platform/display/particle/particle_config.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/texture.h"

using namespace vesk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::display_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto config = platform::particle_config::parse(fuzz::as_text(data, size), &error);
  if (!config) {
    if (error.empty()) fuzz::fail("a refusal without a reason");
    return 0;
  }
  std::shared_ptr<platform::texture> picture;
  if (config->embedded_texture) {
    picture = platform::texture::from_bytes(config->embedded_texture->data(), config->embedded_texture->size());
    if (picture && (picture->width() > platform::particle_config::MAX_EMBEDDED_TEXTURE_SIDE ||
                    picture->height() > platform::particle_config::MAX_EMBEDDED_TEXTURE_SIDE))
      fuzz::fail("an embedded picture larger than its bound");
  }
  auto system = platform::particle_system::create(*config, picture);
  // A short burst, then one long step in which the burst dies out.
  system->start(0.2);
  for (int i = 0; i < 2; ++i) system->advance_time(0.1);
  system->advance_time(1.0);
  (void)system->get_bounds(system.get());
  system->stop(true);
  if (system->num_particles() != 0) fuzz::fail("particles left after a clearing stop");
  system->dispose();
  // What the game does at the end of each frame: disposed nodes are freed. The
  // placeholder caches keep an entry per picture name for the whole run and every input
  // names new ones, so they are emptied too, or the run grows without end.
  platform::display_object::collect_disposed();
  platform::placeholder::clear();
  return 0;
}
