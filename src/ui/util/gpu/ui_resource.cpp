/*
 * Forwards texture, atlas, font and sound requests to the shared managers. The state kept here is
 * the set of atlas names registered through this object, which lets clear remove just those, and a
 * record of effect requests.
 */
#include "ui/util/gpu/ui_resource.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "platform/display/asset_store.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::util::gpu {

using common_lib::image::image_manager;

ui_resource& ui_resource::getInstance() {
  static ui_resource instance;
  return instance;
}

std::shared_ptr<platform::texture> ui_resource::get_texture(const std::string& in_name, bool in_reuse) {
  return image_manager::getInstance().get_texture(in_name, in_reuse);
}

void ui_resource::register_atlas(const std::string& in_name, std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto& store = image_manager::getInstance().asset_store();
  if (in_atlas) {
    store.add_atlas(in_name, std::move(in_atlas));
    // A set holds each name once, so registering a name again still leaves a single removal for
    // clear.
    registered_.insert(in_name);
  } else {
    store.remove_atlas(in_name, false);
    registered_.erase(in_name);
  }
}

std::shared_ptr<platform::texture_atlas> ui_resource::get_atlas(const std::string& in_name) const {
  return image_manager::getInstance().get_atlas(in_name);
}

std::shared_ptr<platform::texture> ui_resource::get_texture_from_atlas(const std::string& in_atlas,
                                                                       const std::string& in_name) const {
  return image_manager::getInstance().get_texture_from_atlas(in_atlas, in_name);
}

std::shared_ptr<platform::texture> ui_resource::solid_texture(int in_width, int in_height, uint32_t in_rgb) {
  return util::solid_texture(in_width, in_height, in_rgb);
}

std::string ui_resource::normal_font() const { return common_lib::font::font_finder::getInstance().normal_font(); }
std::string ui_resource::noto_bold() const { return common_lib::font::font_finder::getInstance().noto_bold(); }

bool ui_resource::play_effect(int in_index, double in_volume) {
  // Muted requests return before the counting, so they change neither the count nor the last
  // effect.
  if (in_volume <= 0) return false;
  // Counted before the sound manager is asked, so a request it turns down still shows in
  // effect_count and last_effect.
  ++effect_count_;
  last_effect_ = in_index;
  return sound::sound_manager::getInstance().play_effect(in_index, in_volume);
}

void ui_resource::clear() {
  auto& store = image_manager::getInstance().asset_store();
  // Calls the store directly, because register_atlas with null would erase from registered_ while
  // this loop walks it. Atlases put into the store by other routes stay, unless they share a
  // registered name.
  for (const auto& name : registered_) store.remove_atlas(name, false);
  registered_.clear();
  effect_count_ = 0;
  // -1 means no effect has been requested since the start or the last clear; 0 is a real effect
  // index.
  last_effect_ = -1;
}

}  // namespace vesk::ui::util::gpu
