#pragma once
// An older entry point to the resource services, kept while screens still call it: every
// operation hands over to image_manager (embedded pictures, the shared atlases), to
// font_finder (font names) or to sound_manager (effect sounds), and keeps nothing of its
// own but a count of effect requests. New code calls those classes directly.
// TODO: remove once ui/common (pic, align_btn, arrow buttons, profile) and ui/popups call
// image_manager, font_finder and sound_manager themselves.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace vesk::platform {
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::util::gpu {

class ui_resource {
 public:
  static ui_resource& getInstance();

  std::shared_ptr<platform::texture> get_texture(const std::string& in_name, bool in_reuse = true);
  // Puts a shared atlas into image_manager's store under the name (null takes it out).
  void register_atlas(const std::string& in_name, std::shared_ptr<platform::texture_atlas> in_atlas);
  std::shared_ptr<platform::texture_atlas> get_atlas(const std::string& in_name) const;
  std::shared_ptr<platform::texture> get_texture_from_atlas(const std::string& in_atlas,
                                                            const std::string& in_name) const;

  static std::shared_ptr<platform::texture> solid_texture(int in_width, int in_height, uint32_t in_rgb);

  std::string normal_font() const;
  std::string noto_bold() const;

  // Plays an effect sound through sound_manager (0 is the button click); every request of
  // a positive level is counted, played or not.
  bool play_effect(int in_index, double in_volume = 0.7);
  int effect_count() const { return effect_count_; }
  int last_effect() const { return last_effect_; }

  // Takes the atlases registered here out of the store (without freeing them) and zeroes
  // the counts.
  void clear();

 private:
  ui_resource() = default;
  std::set<std::string> registered_;
  int effect_count_ = 0;
  int last_effect_ = -1;
};

}  // namespace vesk::ui::util::gpu
