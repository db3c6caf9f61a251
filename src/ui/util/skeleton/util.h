#pragma once
// How screens place skeletal decorations: build an armature by name, make a decoration
// (loaded 1 ms later so a screen finishes building first), show, hide and clear it.
// Static only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/util/skeleton/armature_data.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::ui::util::skeleton {

class util {
 public:
  static std::optional<armature_data> set_armature(const std::string& in_name, bool in_need_stop_ani = true);
  static std::shared_ptr<vesk::ui::gpu::decoration> init_deco(
      platform::display_object_container* in_parent, const std::string& in_file_name,
      const std::string& in_armature_name, double in_x, double in_y, bool in_touch, double in_scale_x = 1,
      double in_scale_y = 1, const std::string& in_bone_name = "", const std::string& in_texture_name = "",
      std::function<void(const platform::common_event&)> in_loaded_callback = nullptr, int in_add_order = -1,
      bool in_play_after_init = true, bool in_need_push_loader = true);
  static bool set_visible_deco(vesk::ui::gpu::decoration* in_deco, bool in_visible);
  static bool show_deco(vesk::ui::gpu::decoration* in_deco, const std::string& in_name = "", bool in_force = false);
  static bool hide_deco(vesk::ui::gpu::decoration* in_deco);
  static std::shared_ptr<vesk::ui::gpu::decoration> clear_deco(
      const std::shared_ptr<vesk::ui::gpu::decoration>& in_deco, bool in_remove_from_cache = true);
};

}  // namespace vesk::ui::util::skeleton
