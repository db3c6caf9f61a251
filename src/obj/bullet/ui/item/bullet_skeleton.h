#pragma once
// A skeletal animation shown on the target (it does not fly): "attack", then "point"
// with the long-range critical spark asked for at the target, then "hurt" and
// "complete". Without the skeleton file the placeholder armature plays the same
// sequence, so the shot still lands.
#include <memory>

#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::bullet::ui::item {

class bullet_skeleton : public bullet_abstract {
 public:
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* ANI_POINT = "point";
  static constexpr double RANDOM_RANGE = 40;

  bool init() override;
  bool set_data(logic::data::bullet_obj_ptr in_data) override;
  void dispose() override;

 protected:
  using bullet_abstract::bullet_abstract;

 private:
  bool start();
  void on_ani_complete(const std::string& in_name);

  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  bool is_loaded_ = false;
};

}  // namespace vesk::obj::bullet::ui::item
