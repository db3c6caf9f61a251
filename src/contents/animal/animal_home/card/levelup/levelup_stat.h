#pragma once
// One stat row of the animal level-up: the current value and, below the maximum level,
// the gain of the next level. Owned by the level-up part.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::animal::animal_home::card::levelup {

class levelup_stat : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 420;
  static constexpr double HEIGHT = 28;

  static std::shared_ptr<levelup_stat> create();
  void reset();
  // The attack row: the attack ratio as a percentage and the gain per level.
  void set_info_active(double in_attack_ratio, double in_inc, bool in_is_max);
  // A buff row: the ability's description and the gain per level.
  void set_info_buff(const vesk::logic::ability::ability_stat_data& in_ability, double in_inc, bool in_is_max);
  void set_hidden();

  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  const std::shared_ptr<platform::text_field>& txt_inc() const { return txt_inc_; }

  void dispose() override;

 protected:
  levelup_stat() = default;

 private:
  void set_inc(double in_inc, bool in_is_max);
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::text_field> txt_inc_;
};

}  // namespace vesk::contents::animal::animal_home::card::levelup
