/*
 * Looks frames up by name prefix in one shared atlas, and reports the prefix as missing when it
 * has to fall back.
 */
#include "ui/effect/util_effect_frames.h"

#include "common_lib/image/image_manager.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::ui::effect {

std::vector<std::shared_ptr<platform::texture>> util_effect_frames::get(const std::string& in_prefix) {
  if (in_prefix.empty()) return {};
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas(ATLAS);
  // A placeholder atlas counts as none, so the prefix is reported below rather than searched for.
  if (atlas && !atlas->is_placeholder()) return atlas->get_textures(in_prefix);
  platform::placeholder::report_missing("frames", in_prefix);
  return {platform::placeholder::make_texture(in_prefix, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE)};
}

}  // namespace vesk::ui::effect
