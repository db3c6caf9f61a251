#pragma once
// The live skill objects of one battle stage. The stage makes it with its contents,
// hands it every launch record the controller hears (make_item, with the container of
// the record's layer) and disposes it with itself; reset() throws every live object away (a failed run, a cleared
// stage). An object leaves the list when it reports completion.
#include <memory>
#include <vector>

#include "obj/skill_obj/skill_obj_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}

namespace vesk::obj::skill_obj {

class skill_obj_abstract;
class skill_obj_factory;

class skill_obj_list {
 public:
  using obj_ptr = std::shared_ptr<skill_obj_abstract>;
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  skill_obj_list();
  ~skill_obj_list();
  skill_obj_list(const skill_obj_list&) = delete;
  skill_obj_list& operator=(const skill_obj_list&) = delete;

  // False without a record, for a skill without a row, or a kind that cannot be made.
  // A skill without an object resolves at once (the manager's answer).
  bool make_item(const skill_obj_ptr& in_data, const container_ptr& in_container);
  // Battle seconds (already times the game speed) for the kinds that move per frame.
  bool reset();
  void dispose();
  const std::vector<obj_ptr>& obj_vec() const { return obj_vec_; }

 private:
  void on_complete(skill_obj_abstract* in_obj);
  void clear_all();

  std::vector<obj_ptr> obj_vec_;
  std::vector<platform::listener_handle> handles_;
  std::unique_ptr<skill_obj_factory> factory_;
};

}  // namespace vesk::obj::skill_obj
