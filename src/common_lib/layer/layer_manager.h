#pragma once
// The display-list layer stack: the twin of the GPU stack for the few native objects
// that cannot live on the GPU tree (the coupon text input). Scales its content from
// logical to device pixels by the resolution ratio, final before the first getInstance().
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::common_lib::layer {

class layer_manager : public platform::display_object_container {
 public:
  static layer_manager& getInstance();
  static std::shared_ptr<layer_manager> instance_ptr();

  bool init_layer();
  // Appends (in_index -1) or inserts the object into the layer; false for a null
  // object or a layer number from MAX_LAYER up.
  bool add_obj(unsigned in_layer, std::shared_ptr<platform::display_object> in_obj, int in_index = -1);
  bool remove_obj(unsigned in_layer, platform::display_object* in_obj);
  std::shared_ptr<platform::display_object_container> get_layer(unsigned in_layer) const;

  // A fresh stack (tests); the old one is taken off its parent.
  static void clear();

 protected:
  layer_manager();

 private:
  std::vector<std::shared_ptr<platform::display_object_container>> layers_;
};

}  // namespace vesk::common_lib::layer
