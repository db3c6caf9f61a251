#pragma once
// A light particle of the scenery (the devildom light of the dungeons, the dragon
// room's light in the lobby): a particle base effect that emits over the whole screen
// width and a band from the top. Held by the layer that shows it; clear() or the
// holder's end disposes the light.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu {
class particle_obj;
}

namespace vesk::stages::ingame_abstract::util {

class util_screen_light {
 public:
  util_screen_light();
  ~util_screen_light();
  util_screen_light(const util_screen_light&) = delete;
  util_screen_light& operator=(const util_screen_light&) = delete;

  // Puts the light of base effect in_base_type on top of in_parent, emitting from the
  // top edge down to in_height once its definition has loaded (it starts by itself
  // then); false when the base effect is missing or not a particle record.
  bool make(int32_t in_base_type, double in_height, platform::display_object_container& in_parent);
  void clear();
  // Null until made and after clear().
  const std::shared_ptr<ui::gpu::particle_obj>& light() const { return light_; }

 private:
  std::shared_ptr<ui::gpu::particle_obj> light_;
  platform::listener_handle loaded_;
};

}  // namespace vesk::stages::ingame_abstract::util
