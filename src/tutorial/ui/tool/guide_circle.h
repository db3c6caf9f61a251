#pragma once
// The two pointing animations of the overlay: the circle over the target's centre and
// the arrow above its top edge. Each holds one skeletal decoration that is not touched,
// plays once loaded and stays off the shell's shared skeleton list; once loaded it is
// hidden and the animation sends "event_loaded" on itself (once). The overlay owns both
// for one tutorial run.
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
  void dispose() override;

 protected:
  guide_abstract(std::string in_file, std::string in_armature);

 private:
  void on_loaded();

  std::string file_;
  std::string armature_;
  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  bool is_loaded_ = false;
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

 protected:
  guide_arrow() : guide_abstract("skeleton/game_ui/select_arrow", "select_arrow") {}
};

}  // namespace vesk::tutorial::ui::tool
