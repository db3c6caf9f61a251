/*
 * Turns the ends of the model's animations into the events that pace a companion's attacks.
 * ani_skill plays the attack, whose end leads to the after-attack and then back to idle. Loading
 * is put off through the event loop, which gives the creator time to place the model and add its
 * listeners first.
 */
#include "obj/equipment_sub/ui/equipment_sub_model.h"

#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::equipment_sub::ui {

std::shared_ptr<equipment_sub_model> equipment_sub_model::create(const std::string& in_filename) {
  auto model = platform::make_node<equipment_sub_model>(in_filename);
  std::weak_ptr<equipment_sub_model> weak = model;
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        // The model may be released or disposed within that millisecond; in both cases loading
        // does not begin.
        if (auto m = weak.lock(); m && !m->is_disposed()) m->init();
      },
      1);
  return model;
}

equipment_sub_model::equipment_sub_model(const std::string& in_filename)
    : decoration(logic::data::equipment_sub_data::SKELETON_FOLDER + in_filename, in_filename, false, "", "", false,
                 true) {}

void equipment_sub_model::onLoadedAramture() {
  // A cooldown that ended while loading left its attack reserved: play it now rather
  // than idle until the owner's next reset.
  const bool held_attack = reserved_ani() == ANI_SKILL;
  // The reservation was read above, so the choice below does not depend on what the base handler
  // does with it.
  decoration::onLoadedAramture();
  if (held_attack)
    ani_skill();
  else
    ani_normal();
}

bool equipment_sub_model::show(const std::string& in_name, bool in_force) {
  // An empty name, the default argument, means the idle animation.
  return decoration::show(in_name.empty() ? ANI_NORMAL : in_name, in_force);
}

bool equipment_sub_model::ani_normal() { return show(ANI_NORMAL, true); }

bool equipment_sub_model::ani_skill() { return show(ANI_SKILL, true); }

void equipment_sub_model::onCompleteAni(const std::string& in_name) {
  if (in_name == ANI_SKILL) {
    // The event goes out before the after-attack is shown, so the volley belongs to the end of the
    // attack.
    dispatch_event_with(EVENT_SKILL);
    show(ANI_POINT, true);
  } else if (in_name == ANI_POINT) {
    dispatch_event_with(EVENT_SKILL_END);
    ani_normal();
  } else {
    // Showing idle again each time it ends keeps it going until an attack replaces it.
    ani_normal();
  }
}

}  // namespace vesk::obj::equipment_sub::ui
