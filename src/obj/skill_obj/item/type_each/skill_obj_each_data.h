#pragma once
// One picture of a per-target skill object: the unit it is drawn on (held weakly) and
// its decoration, a child of that unit. Releasing it takes the picture off the unit.
#include <memory>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_each_data {
 public:
  skill_obj_each_data(const std::shared_ptr<unit::unit>& in_target, std::shared_ptr<ui::gpu::decoration> in_deco);
  ~skill_obj_each_data();
  std::shared_ptr<unit::unit> target() const { return target_.lock(); }
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }
  void dispose();

 private:
  std::weak_ptr<unit::unit> target_;
  std::shared_ptr<ui::gpu::decoration> deco_;
};

}  // namespace vesk::obj::skill_obj::item::type_each
