#pragma once
// The lobby's bottom decoration layer, above the background and below the field: what
// tells the lobby kinds apart (the chains of the dragon room, the planet and onlooker of
// the trial room, the planet and walking figure of the infinity lobby, the light of the
// dragon room) and a back layer for weather particles. Made with the lobby, rebuilt by remake() when the kind changes.
#include <memory>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::gpu {
class decoration;
class particle_obj;
}  // namespace vesk::ui::gpu
namespace vesk::stages::ingame_abstract::util {
class util_screen_light;
}
namespace vesk::stages::world::game_ui::deco {
class duran;
class onlooker;
}  // namespace vesk::stages::world::game_ui::deco

namespace vesk::stages::world::scene {

class deco_btm_scene : public ui::common::ui_sprite {
 public:
  static constexpr const char* ATLAS_NAME = "outgame_trial";
  // The dragon room's light emits over the screen width and this many px from the top.
  static constexpr double LIGHT_HEIGHT = 500;

  static std::shared_ptr<deco_btm_scene> create();
  ~deco_btm_scene() override;

  bool show(double in_duration = TWEEN_DURATION) override;
  bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;
  // Fills the back particle layer (nothing while it does not exist yet).
  bool reset();
  bool show_onlooker(double in_duration);
  bool hide_onlooker();
  bool show_duran(double in_duration);
  bool hide_duran();
  // Disposes the contents and builds them again for the lobby kind of now.
  bool remake();
  void dispose() override;

  const std::shared_ptr<game_ui::deco::duran>& duran() const { return duran_; }
  const std::shared_ptr<game_ui::deco::onlooker>& onlooker() const { return onlooker_; }
  const std::shared_ptr<ui::gpu::decoration>& chain_l() const { return chain_l_; }
  const std::shared_ptr<ui::gpu::decoration>& chain_r() const { return chain_r_; }
  const std::shared_ptr<platform::image>& planet() const { return planet_; }
  // The dragon room's light; null in the other kinds or without its particle record.
  const std::shared_ptr<ui::gpu::particle_obj>& light() const;

 protected:
  deco_btm_scene();

 private:
  void build();
  void clear_contents();
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // After the atlas arrives and after every show that did show.
  void refresh();

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::display_object_container> particle_scene_;
  std::shared_ptr<platform::image> planet_;
  std::shared_ptr<game_ui::deco::duran> duran_;
  std::shared_ptr<game_ui::deco::onlooker> onlooker_;
  std::shared_ptr<ui::gpu::decoration> chain_l_;
  std::shared_ptr<ui::gpu::decoration> chain_r_;
  std::unique_ptr<ingame_abstract::util::util_screen_light> light_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
};

}  // namespace vesk::stages::world::scene
