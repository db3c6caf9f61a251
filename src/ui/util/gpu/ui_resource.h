#pragma once
// What the UI takes from the resource services: embedded pictures, regions of the shared
// atlases ("common" and the like), the font names, and the click sound.
// TODO: stand-in until common_lib/image/image_manager, common_lib/font/font_finder and
// sound/sound_manager exist; then these forward to them. Shared atlases are registered
// here by whoever loads them (the boot's atlas step, tests). Process-wide; clear() for tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vesk::platform {
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::util::gpu {

class ui_resource {
 public:
  static ui_resource& getInstance();

  // A texture of the embedded picture; with reuse the same object is answered again,
  // without reuse a fresh one owned by the caller. Null for an unknown name.
  std::shared_ptr<platform::texture> get_texture(const std::string& in_name, bool in_reuse = true);
  void register_atlas(const std::string& in_name, std::shared_ptr<platform::texture_atlas> in_atlas);
  std::shared_ptr<platform::texture_atlas> get_atlas(const std::string& in_name) const;
  // Null when the atlas is not loaded or lacks the region.
  std::shared_ptr<platform::texture> get_texture_from_atlas(const std::string& in_atlas, const std::string& in_name) const;

  // A plain box of one colour (0xRRGGBB), owned by the caller: panels and buttons of the
  // windows that have no art yet.
  static std::shared_ptr<platform::texture> solid_texture(int in_width, int in_height, uint32_t in_rgb);

  std::string normal_font() const { return "notosans"; }
  std::string noto_bold() const { return "notosans"; }

  // Plays an effect sound (0 is the button click); counted for tests.
  bool play_effect(int in_index, double in_volume = 0.7);
  int effect_count() const { return effect_count_; }
  int last_effect() const { return last_effect_; }

  void clear();

 private:
  ui_resource() = default;
  std::map<std::string, std::shared_ptr<platform::texture>> reused_;
  std::map<std::string, std::shared_ptr<platform::texture_atlas>> atlases_;
  int effect_count_ = 0;
  int last_effect_ = -1;
};

}  // namespace vesk::ui::util::gpu
