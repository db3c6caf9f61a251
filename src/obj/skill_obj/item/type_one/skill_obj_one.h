#pragma once
// One skeletal animation for the whole skill, drawn in the effect container: "start"
// up to the hit point (the whole-list effect), then "hit", then completion. Placed in
// the middle of the screen, or at the opponents' end for the blizzard.
#include <memory>

#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::skill_obj::item::type_one {

class skill_obj_one : public skill_obj_abstract {
 public:
  skill_obj_one(row_ptr in_data, skill_obj_ptr in_obj_data,
                const std::shared_ptr<platform::display_object_container>& in_container);
  void init() override;
  void dispose() override;
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

 private:
  void on_loaded();
  void on_ani_complete(const std::string& in_name);

  std::weak_ptr<platform::display_object_container> container_;
  std::shared_ptr<ui::gpu::decoration> deco_;
};

}  // namespace vesk::obj::skill_obj::item::type_one
