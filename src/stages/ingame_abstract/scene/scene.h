#pragma once
// The layer stack of a battle stage: fifteen layer containers as children in id order.
// Stages place their containers into a layer; disposing the stack disposes whatever is
// still inside a layer. A layer id of 15 or more (a negative id arrives as a large
// unsigned value) is refused.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::scene {

class scene : public platform::display_object_container {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  static std::shared_ptr<scene> create();
  ~scene() override;

  using platform::display_object_container::add_child;
  using platform::display_object_container::remove_child;
  // Adds in_item on top of that layer's contents; false for a layer of 15 or more.
  bool add_child(unsigned in_layer, const std::shared_ptr<platform::display_object>& in_item);
  bool remove_child(unsigned in_layer, platform::display_object* in_item);
  // Null for a layer of 15 or more.
  container_ptr get_scene(unsigned in_layer) const;
  void show();
  void hide();
  void dispose() override;

 protected:
  scene();

 private:
  std::vector<container_ptr> scene_vec_;
};

}  // namespace vesk::stages::ingame_abstract::scene
