#pragma once
// Base of the lobby and story figures: a sprite that wraps one skeletal decoration made
// at construction (no touch animation, scale 1). It starts hidden; a show that begins
// makes it visible and plays the decoration's default animation, a hide that completes
// makes it invisible and stops the animation. It sends "event_loaded" (no payload) on
// itself once its skeleton is in. Its holder owns and disposes it.
#include <memory>
#include <string>

#include "ui/common/ui_sprite.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::stages::ingame_abstract::game_ui::deco {

class figure_abstract : public ui::common::ui_sprite {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";

  void dispose() override;
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

  // A stand-in armature (no skeleton file) is drawn around its own origin; this moves it
  // so that it fills the box its art would: from the origin right and down, or, for art
  // whose origin is at its feet, centred on the origin and standing on it. False for
  // authored art, which keeps its place.
  static bool align_placeholder(ui::gpu::decoration& in_deco, double in_x, double in_y, bool in_is_feet_origin);

 protected:
  figure_abstract(std::string in_file_name, std::string in_armature_name, double in_deco_x, double in_deco_y,
                  bool in_is_feet_origin = false);
  // Makes the decoration; the kinds' create() runs it once the figure is owned.
  void init_deco();
  void on_loaded();
  void show_internal() override;
  void hide_internal() override;
  // Width and height of the loaded decoration, 0 before.
  double deco_width() const;
  double deco_height() const;

  std::shared_ptr<ui::gpu::decoration> deco_;

 private:
  std::string file_name_;
  std::string armature_name_;
  double deco_x_;
  double deco_y_;
  bool is_feet_origin_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
