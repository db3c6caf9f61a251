#pragma once
// The two pointing animations of the overlay: the circle over the target's centre and
// the arrow above its top edge. Each holds one skeletal decoration that is not touched,
// plays once loaded and stays off the shell's shared skeleton list; once loaded it is
// hidden and the animation sends "event_loaded" on itself (once). Without the skeleton's
// art the circle shows nothing (the hole marks the target) and the arrow a small drawn
// arrow just above the target, instead of a stand-in figure standing on the words beside
// it. The overlay owns both for one tutorial run.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::tutorial::ui::tool {

class guide_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";

  // Starts loading the decoration.
  void init();
  // Shows the decoration (its animation starts again from the beginning) and the sprite.
  void show();
  void hide();
  bool is_loaded() const { return is_loaded_; }
  // True when the skeleton's art is missing and the drawn stand-in shows instead.
  bool is_stand_in() const { return is_stand_in_; }
  void dispose() override;

 protected:
  guide_abstract(std::string in_file, std::string in_armature);
  // Builds the drawn stand-in (as children of this sprite); none by default.
  virtual void make_stand_in() {}

 private:
  void on_loaded();

  std::string file_;
  std::string armature_;
  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  bool is_loaded_ = false;
  bool is_stand_in_ = false;
};

class guide_circle : public guide_abstract {
 public:
  static std::shared_ptr<guide_circle> create();

 protected:
  guide_circle() : guide_abstract("skeleton/inventory/inventory_select", "inventory_select") {}
};

class guide_arrow : public guide_abstract {
 public:
  static std::shared_ptr<guide_arrow> create();
  // Where the drawn arrow's tip stands in the sprite: the overlay places the sprite 30
  // left of the target's middle and 95 above its top.
  static constexpr double TIP_X = 30, TIP_Y = 91;

 protected:
  guide_arrow() : guide_abstract("skeleton/game_ui/select_arrow", "select_arrow") {}
  void make_stand_in() override;
};

}  // namespace vesk::tutorial::ui::tool
