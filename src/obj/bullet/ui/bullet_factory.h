#pragma once
// Chooses and makes the projectile of a shot: a lunge for bullet type 9999, else by the
// row's kind (picture, skeletal, frame animation, the ice special). A skeletal row
// without a file has nothing to show and gets none, so its shot lands at once.
#include <cstdint>
#include <memory>

#include "obj/bullet/logic/data/bullet_obj_data.h"

namespace vesk::obj::bullet::ui {

namespace item {
class bullet_abstract;
}

class bullet_factory {
 public:
  std::shared_ptr<item::bullet_abstract> make(int32_t in_obj_type, const logic::data::bullet_obj_ptr& in_data) const;
};

}  // namespace vesk::obj::bullet::ui
