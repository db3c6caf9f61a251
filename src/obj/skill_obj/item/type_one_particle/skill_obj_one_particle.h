#pragma once
// The base of the skill objects shown by one particle emitter over the field: the
// emitter loads from "particle/<file>/" under the content base once it is on the
// display tree, then set_pos and do_process run (the kinds place it and time the
// effect). The effect stops the emitter and completes the object 1000 ms later.
#include <memory>

#include "logic/util/timeout_obj.h"
#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu {
class particle_obj;
}

namespace vesk::obj::skill_obj::item::type_one_particle {

class skill_obj_one_particle : public skill_obj_abstract {
 public:
  static constexpr double COMPLETE_MS = 1000;

  skill_obj_one_particle(row_ptr in_data, skill_obj_ptr in_obj_data,
                         const std::shared_ptr<platform::display_object_container>& in_container);
  void init() override;
  void dispose() override;
  // Starts emitting without end; false without an emitter or while game effects are off.
  bool show_effect();
  bool do_effect() override;
  const std::shared_ptr<ui::gpu::particle_obj>& particle_obj() const { return particle_obj_; }

 protected:
  virtual bool do_process() { return false; }
  virtual bool set_pos() { return false; }
  // Game-speed scaled wait, then the effect.
  void effect_after(double in_ms);

  std::weak_ptr<platform::display_object_container> container_;
  std::shared_ptr<ui::gpu::particle_obj> particle_obj_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timeout_obj_;
};

}  // namespace vesk::obj::skill_obj::item::type_one_particle
