/*
 * Looks up each finished animation in steps_ to decide what plays next and which event goes out.
 * The two builder functions fill such tables: the body's rows chain animations and send events,
 * while the hand's rows only chain, so a cast is triggered by the body alone.
 */
#include "obj/monster_big/ui/handed/unit_model_handed.h"

#include "obj/monster_big/ui/handed/monster_big_handed.h"

namespace vesk::obj::monster_big::ui::handed {

namespace {
// These texts must match the ones monster_big listens for, which it defines separately; a mismatch
// would leave the ability uncast or never ended.
constexpr const char* EVENT_UNIQUE_ABILITY = "unique_ability";
constexpr const char* EVENT_UNIQUE_ABILITY_END = "unique_ability_end";
}  // namespace

unit_model_handed::unit_model_handed(double in_origin_scale, std::vector<ani_step> in_steps)
    : unit_model_db(in_origin_scale, true), steps_(std::move(in_steps)) {}

bool unit_model_handed::ani_complete(const std::string& in_name) {
  // The first row with the name wins, so a later duplicate is never reached. The next animation
  // starts before the event is sent: when ability 1 completes, its point animation is requested
  // first, then "unique_ability" makes the boss cast.
  for (const auto& step : steps_) {
    if (step.completed != in_name) continue;
    if (!step.next.empty()) start_ani(step.next);
    if (!step.event.empty()) dispatch_model_event(step.event);
    return true;
  }
  return unit_model_db::ani_complete(in_name);
}

bool unit_model_handed::is_appear_ani_ing() const { return current_ani_name() == monster_big_handed::ANI_NAME_APPEAR; }

bool unit_model_handed::is_hand_ready_ani_ing() const {
  return current_ani_name() == monster_big_handed::ANI_NAME_HAND_READY;
}

std::vector<ani_step> body_steps_two_abilities(const std::string& in_ability1, const std::string& in_point1,
                                               const std::string& in_ability2, const std::string& in_point2) {
  return {{monster_big_handed::ANI_NAME_APPEAR, "", monster_big_handed::EVENT_APPEAR_ANI_END},
          {monster_big_handed::ANI_NAME_HAND_READY, "", monster_big_handed::EVENT_HAND_READY_ANI_END},
          {in_ability1, in_point1, EVENT_UNIQUE_ABILITY},
          {in_ability2, in_point2, EVENT_UNIQUE_ABILITY},
          {in_point1, "", EVENT_UNIQUE_ABILITY_END},
          {in_point2, "", EVENT_UNIQUE_ABILITY_END}};
}

std::vector<ani_step> hand_steps_two_abilities(const std::string& in_ability1, const std::string& in_point1,
                                               const std::string& in_ability2, const std::string& in_point2) {
  return {{in_ability1, in_point1, ""}, {in_ability2, in_point2, ""}};
}

}  // namespace vesk::obj::monster_big::ui::handed
