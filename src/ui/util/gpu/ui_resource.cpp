#include "ui/util/gpu/ui_resource.h"

#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

#include <vector>

namespace vesk::ui::util::gpu {

ui_resource& ui_resource::getInstance() {
  static ui_resource instance;
  return instance;
}

std::shared_ptr<platform::texture> ui_resource::get_texture(const std::string& in_name, bool in_reuse) {
  if (in_reuse) {
    auto it = reused_.find(in_name);
    if (it != reused_.end() && !it->second->is_disposed()) return it->second;
  }
  auto t = platform::texture::from_embedded(in_name);
  if (t && in_reuse) reused_[in_name] = t;
  return t;
}

void ui_resource::register_atlas(const std::string& in_name, std::shared_ptr<platform::texture_atlas> in_atlas) {
  if (in_atlas) {
    atlases_[in_name] = std::move(in_atlas);
  } else {
    atlases_.erase(in_name);
  }
}

std::shared_ptr<platform::texture_atlas> ui_resource::get_atlas(const std::string& in_name) const {
  auto it = atlases_.find(in_name);
  return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<platform::texture> ui_resource::get_texture_from_atlas(const std::string& in_atlas,
                                                                     const std::string& in_name) const {
  auto atlas = get_atlas(in_atlas);
  return atlas ? atlas->get_texture(in_name) : nullptr;
}

std::shared_ptr<platform::texture> ui_resource::solid_texture(int in_width, int in_height, uint32_t in_rgb) {
  if (in_width <= 0 || in_height <= 0) return nullptr;
  return platform::texture::from_pixels(in_width, in_height,
                                        std::vector<uint32_t>(static_cast<std::size_t>(in_width * in_height),
                                                              (in_rgb << 8) | 0xFFu));
}

bool ui_resource::play_effect(int in_index, double in_volume) {
  if (in_volume <= 0) return false;
  ++effect_count_;
  last_effect_ = in_index;
  return true;
}

void ui_resource::clear() {
  reused_.clear();
  atlases_.clear();
  effect_count_ = 0;
  last_effect_ = -1;
}

}  // namespace vesk::ui::util::gpu
