#pragma once
// What the pet slots of both character bars share: the pet's record, its star row,
// skill overlay and transcendence badge, the pet's battle unit (found on first need in
// the player's pet list, held weakly, forgotten at each reset), the death flag, the
// skill-mode state after a remaining-time report and the manual skill cast of a tap.
#include <memory>

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::common {
class star_group;
}
namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::pet::logic::info {
class pet_info;
}

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_abstract;
class mode_skill;
class transcedence_lv;

class character_info_pet_part {
 public:
  static constexpr double REFUSED_SKILL_DELAY = 2;
  static constexpr int CONTROL_TYPE_MANUAL = 1;

  explicit character_info_pet_part(int in_pet_index) : pet_index_(in_pet_index) {}
  ~character_info_pet_part();
  character_info_pet_part(const character_info_pet_part&) = delete;
  character_info_pet_part& operator=(const character_info_pet_part&) = delete;

  // The star row (none without the "pet/star" texture), added to the slot.
  void init_star(platform::display_object_container& io_slot);
  // The skill overlay and the badge, added to the slot.
  void init_overlay(platform::display_object_container& io_slot);
  // The record, the table row and its base stats must exist; then stars, the overlay's
  // full cooldown and skill, and the badge. False when something is missing.
  bool set_info();
  // The full cooldown from the pet unit, while the overlay has none.
  void refresh_cooltime();
  // The overlay missing or hidden: false. Else the gauge shows the remaining time (a
  // negative one is the unit's) and the slot follows the skill-mode state.
  bool set_skill_remain_time(character_info_item_abstract& io_slot, double in_remain, bool in_is_using_skill);
  // A tap in skill mode. A refused skill state waits REFUSED_SKILL_DELAY s, except for
  // revival-type skills and, when in_exempt_named_skills, skills 105 and 62.
  void use_skill(bool in_exempt_named_skills);
  // The pet dead: in skill mode the slot turns grey and disabled. True.
  bool set_dead(character_info_item_abstract& io_slot);
  // The pet alive: in skill mode the grey goes. True.
  bool set_revival(character_info_item_abstract& io_slot);
  std::shared_ptr<obj::unit::unit> find_pet();
  void forget_pet() { pet_.reset(); }
  void dispose();

  // The pet's record once set_info found it (looked up again on every call).
  obj::pet::logic::info::pet_info* info() const;
  const std::shared_ptr<mode_skill>& overlay() const { return mode_skill_; }
  const std::shared_ptr<ui::common::star_group>& star() const { return star_; }
  const std::shared_ptr<transcedence_lv>& badge() const { return transcedence_lv_; }
  bool is_dead() const { return is_dead_; }
  void set_is_dead(bool in_v) { is_dead_ = in_v; }

 private:
  int pet_index_ = -1;
  std::shared_ptr<mode_skill> mode_skill_;
  std::weak_ptr<obj::unit::unit> pet_;
  std::shared_ptr<ui::common::star_group> star_;
  std::shared_ptr<transcedence_lv> transcedence_lv_;
  bool is_dead_ = false;
  bool has_info_ = false;
  double slot_width_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
