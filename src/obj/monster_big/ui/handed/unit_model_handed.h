#pragma once
// The skeletal model of a two-handed big boss or of one of its hands: a table of what
// follows each completed animation (the next animation to play, the model event to
// send, or both); any other completion is the base model's.
#include <memory>
#include <string>
#include <vector>

#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::monster_big::ui::handed {

struct ani_step {
  std::string completed;
  std::string next;   // empty: nothing more plays
  std::string event;  // empty: nothing is sent
};

class unit_model_handed : public ::vesk::obj::unit::model::unit_model_db {
 public:
  bool is_appear_ani_ing() const;
  bool is_hand_ready_ani_ing() const;

 protected:
  unit_model_handed(double in_origin_scale, std::vector<ani_step> in_steps);
  bool ani_complete(const std::string& in_name) override;

 private:
  std::vector<ani_step> steps_;
};

// The body of a boss with two single-cast abilities (Tarak, Gullam): "appear" and
// "hand ready" send their end events; each ability starts its point animation and
// casts; each point animation ends the ability.
std::vector<ani_step> body_steps_two_abilities(const std::string& in_ability1, const std::string& in_point1,
                                               const std::string& in_ability2, const std::string& in_point2);
// A hand of such a boss: each ability runs on into its point animation.
std::vector<ani_step> hand_steps_two_abilities(const std::string& in_ability1, const std::string& in_point1,
                                               const std::string& in_ability2, const std::string& in_point2);

}  // namespace vesk::obj::monster_big::ui::handed
