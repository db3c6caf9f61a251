#pragma once
// The enemy side's service made of the unit kinds' shares: each kind joins what it makes
// for the side (its list, its reserved entries, its big bosses or summons) from its own
// wiring step (registry::join<enemy_side_parts>(kind, share), a share deriving from
// null_enemy_side_service and answering only for what its kind makes), and the service asks
// the shares in the order of their kinds' names, taking the first that answers (a list, a
// unit, true). The shares are wiring and stay for the process; the two sides' package
// installs the service (team_installer).
#include <memory>
#include <string>
#include <vector>

#include "logic/services/enemy_side_service.h"
#include "logic/services/service_slot.h"

namespace vesk::obj::team {

class enemy_side_parts final : public ::vesk::logic::services::enemy_side_service {
 public:
  std::shared_ptr<unit::unit_list> make_unit_list(int in_unit_type,
                                                  std::shared_ptr<platform::display_object_container> in_layer_sky,
                                                  std::shared_ptr<platform::display_object_container> in_layer_ground,
                                                  int in_team, int in_first_id) override;
  bool make_reserved_item(unit::unit_list& in_list, const unit::data::unit_reserve_data& in_entry) override;
  std::shared_ptr<unit::unit> make_hero(const unit::data::unit_reserve_data& in_entry, int in_team) override;
  std::shared_ptr<unit::unit> make_monster_big(const unit::data::unit_reserve_data& in_entry) override;
  std::vector<std::shared_ptr<unit::unit>> monster_big_items(const unit::unit& in_monster_big) override;
  bool monster_big_need_dispose(const unit::unit& in_monster_big) override;
  bool monster_big_add_child(unit::unit& in_monster_big) override;
  bool monster_big_add_pos_x(unit::unit& in_monster_big, double in_dx) override;
  // A big boss moves through its share, any other unit alone.
  bool monster_big_move(unit::unit& in_monster_big, double in_dx) override;
  std::shared_ptr<unit::unit> monster_big_owner(const unit::unit& in_part) override;
  bool make_pet_using_summon(const unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                             int in_make_type) override;
  bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                               int in_reinforcement_lv) override;
};

}  // namespace vesk::obj::team

// One share per unit kind, by its package's name.
VESK_KEYED_WIRING_SLOT(vesk::obj::team::enemy_side_parts, vesk::logic::services::enemy_side_service,
                       vesk::logic::services::null_enemy_side_service, std::string, enemy_side_parts,
                       "obj/hero/hero_installer.cpp")
