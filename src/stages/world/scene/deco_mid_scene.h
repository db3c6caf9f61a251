#pragma once
// The lobby's middle decoration layer, between the field and the characters: the guide
// figure Zevi in every lobby kind and, in the dragon room, two stone pillars and the
// sleeping dragon the player can poke. It lends Zevi to the world tutorials. Built for
// the lobby kind of the moment (again on remake); the trial and dragon rooms are
// complete once their atlas arrives. The world stage owns it for one visit.
#include <memory>
#include <optional>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "logic/util/rect.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::gpu {
class decoration;
}
namespace vesk::stages::ingame_abstract::game_ui::deco {
class zevi;
}

namespace vesk::stages::world::scene {

class deco_mid_scene : public ui::common::ui_sprite {
 public:
  static constexpr int TUTORIAL_TRIAL_INTRO = 31;
  static constexpr double STONE_RIGHT_FROM_RIGHT = 318;

  static std::shared_ptr<deco_mid_scene> create();
  ~deco_mid_scene() override;

  // The sprite's fade in; only when it acts, the refresh of Zevi and the dragon follows.
  bool show(double in_duration = TWEEN_DURATION) override;
  // The fade out; when it acts, Zevi and the dragon hide at once.
  bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;
  // Drops all content and builds again for the lobby kind of now. True.
  bool remake();
  bool show_zevi(double in_duration);
  bool hide_zevi(double in_duration);
  // Hides the sleeping dragon and stops it; false when the room has none.
  bool hide_sleep();
  // Zevi brightened for 1 s (up 0.5 s, back 0.5 s), forced.
  bool zevi_ani_bright();
  std::optional<logic::util::rect> get_zevi_rect() const;
  void dispose() override;

  const std::shared_ptr<ingame_abstract::game_ui::deco::zevi>& zevi() const { return zevi_; }
  const std::shared_ptr<ui::gpu::decoration>& sleep() const { return sleep_; }
  const std::shared_ptr<platform::image>& stone_left() const { return stone_left_; }
  const std::shared_ptr<platform::image>& stone_right() const { return stone_right_; }
  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }
  // What a touch that ends on the sleeping dragon does.
  void touch_sleep();

 protected:
  deco_mid_scene();

 private:
  void build();
  void request_atlas(const char* in_name, const char* in_folder);
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build_room();
  void make_zevi(double in_x, double in_y);
  void refresh();
  void clear_contents();

  std::shared_ptr<platform::image> stone_left_;
  std::shared_ptr<platform::image> stone_right_;
  std::shared_ptr<ui::gpu::decoration> sleep_;
  std::shared_ptr<ingame_abstract::game_ui::deco::zevi> zevi_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
  platform::listener_handle sleep_touch_;
};

}  // namespace vesk::stages::world::scene
