#pragma once
// The battle HUD's pictures all come from the in-game atlas.
#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"

namespace vesk::platform {
class texture;
}

namespace vesk::stages::ingame_abstract::game_ui {

inline std::shared_ptr<platform::texture> ingame_texture(const std::string& in_name) {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

}  // namespace vesk::stages::ingame_abstract::game_ui
