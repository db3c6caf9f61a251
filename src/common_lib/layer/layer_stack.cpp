/*
 * Builds the layer containers and puts objects into them by layer number. init_layer() must run
 * before add_obj() and remove_obj(), which reach their container through get_layer() and answer
 * false while there is none.
 */
#include "common_lib/layer/layer_stack.h"

#include "common_lib/layer/layer_enum.h"
#include "logic/enums.h"

namespace vesk::common_lib::layer {

layer_stack::layer_stack() {
  // Multiplies the scale already set instead of replacing it; the ratio is read here once.
  set_scale_x(scale_x() * static_cast<float>(logic::enums::RESOLUTION_RATIO));
  set_scale_y(scale_y() * static_cast<float>(logic::enums::RESOLUTION_RATIO));
}

bool layer_stack::init_layer() {
  layers_.clear();
  for (unsigned i = 0; i < layer_enum::MAX_LAYER; ++i) {
    auto layer = platform::display_object_container::create();
    // The same loop fills the vector and the child list, so a layer's number matches its drawing
    // order.
    layers_.push_back(layer);
    add_child(layer);
  }
  return true;
}

std::shared_ptr<platform::display_object_container> layer_stack::get_layer(unsigned in_layer) const {
  return in_layer < layers_.size() ? layers_[in_layer] : nullptr;
}

bool layer_stack::add_obj(unsigned in_layer, std::shared_ptr<platform::display_object> in_obj, int in_index) {
  if (!in_obj || in_layer >= layer_enum::MAX_LAYER) return false;
  auto layer = get_layer(in_layer);
  if (!layer) return false;
  if (in_index == -1)
    layer->add_child(std::move(in_obj));
  else
    layer->add_child_at(std::move(in_obj), in_index);
  return true;
}

bool layer_stack::remove_obj(unsigned in_layer, platform::display_object* in_obj) {
  if (!in_obj || in_layer >= layer_enum::MAX_LAYER) return false;
  auto layer = get_layer(in_layer);
  if (!layer) return false;
  layer->remove_child(in_obj);
  // True says that the layer exists, not that the object was found in it.
  return true;
}

}  // namespace vesk::common_lib::layer
