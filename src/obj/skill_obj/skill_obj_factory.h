#pragma once
// Chooses the object kind of a skill: a special kind by skill index, otherwise the
// generic kind of the row's show type (one picture for the skill, or one per target).
// Stateless.
#include <memory>

#include "obj/skill_obj/skill_obj_data.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::obj::skill_obj {

class skill_obj_abstract;

class skill_obj_factory {
 public:
  // None without a row or a record, or for a show type of neither kind.
  std::shared_ptr<skill_obj_abstract> make(
      const std::shared_ptr<::vesk::obj::unit::skill_record::skill_data>& in_data, const skill_obj_ptr& in_obj_data,
      const std::shared_ptr<platform::display_object_container>& in_container) const;
};

}  // namespace vesk::obj::skill_obj
