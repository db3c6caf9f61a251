#pragma once
// The base of the skill objects drawn by code over the field: a container given at
// construction, a timer holder, and the work hook do_process run at start-up.
#include <memory>

#include "logic/util/timeout_obj.h"
#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::skill_obj::item::type_one_sprite {

class skill_obj_one_sprite : public skill_obj_abstract {
 public:
  skill_obj_one_sprite(row_ptr in_data, skill_obj_ptr in_obj_data,
                       const std::shared_ptr<platform::display_object_container>& in_container);
  void init() override;
  void dispose() override;
  void ani_complete() { dispatch_complete(); }

 protected:
  virtual bool do_process() { return false; }

  std::shared_ptr<platform::display_object_container> parent_obj() const { return parent_obj_.lock(); }

  std::weak_ptr<platform::display_object_container> parent_obj_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timeout_obj_;
};

}  // namespace vesk::obj::skill_obj::item::type_one_sprite
