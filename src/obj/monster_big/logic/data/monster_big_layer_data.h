#pragma once
// The two display layers a dungeon hands to a big boss it reserves: where the body is
// placed and where its parts are placed. Owns neither.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::monster_big::logic::data {

class monster_big_layer_data {
 public:
  monster_big_layer_data(std::shared_ptr<platform::display_object_container> in_body_layer,
                         std::shared_ptr<platform::display_object_container> in_obj_layer)
      : body_layer_(std::move(in_body_layer)), obj_layer_(std::move(in_obj_layer)) {}

  const std::shared_ptr<platform::display_object_container>& body_layer() const { return body_layer_; }
  const std::shared_ptr<platform::display_object_container>& obj_layer() const { return obj_layer_; }
  void dispose() {
    body_layer_.reset();
    obj_layer_.reset();
  }

 private:
  std::shared_ptr<platform::display_object_container> body_layer_;
  std::shared_ptr<platform::display_object_container> obj_layer_;
};

}  // namespace vesk::obj::monster_big::logic::data
