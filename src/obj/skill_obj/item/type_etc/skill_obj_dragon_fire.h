#pragma once
// The dragon ghost's fire: an opening animation in the container ("start", then "hit"
// with a red wash of the field), then a line of four-bomb columns walking from the
// caster's side across the field, 250 px every 0.2 s (game time); the hit lands 0.5 s
// (game time) after the opening and the object completes at the end of the line.
#include <memory>

#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_dragon_fire : public skill_obj_etc {
 public:
  static constexpr const char* OPENING = "skill_dragon_fire_opening";
  static constexpr double STEP_PX = 250;
  static constexpr double STEP_MS = 200;
  static constexpr double HIT_MS = 500;

  skill_obj_dragon_fire(row_ptr in_data, skill_obj_ptr in_obj_data,
                        const std::shared_ptr<platform::display_object_container>& in_container);
  void init() override;
  void dispose() override;
  bool did_opening_end() const { return did_opening_end_; }
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  bool do_process() override;

 private:
  void on_loaded();
  void on_ani_complete(const std::string& in_name);
  void step();

  std::weak_ptr<platform::display_object_container> container_;
  std::shared_ptr<ui::gpu::decoration> deco_;
  ::vesk::logic::util::timeout_obj hit_timeout_obj_;
  bool did_opening_end_ = false;
  double x_ = 0;
  double step_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
