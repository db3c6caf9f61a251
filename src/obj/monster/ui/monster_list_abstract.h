#pragma once
// The monsters of one side: builds units through the monster factory from build
// orders, finishes a unit once its model has loaded (home, reset, gauge, walk), and
// revives a monster by index.
#include <any>
#include <memory>
#include <string>

#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::monster::ui {

class monster;
class monster_factory;

class monster_list_abstract : public ::vesk::obj::unit::unit_list {
 public:
  ~monster_list_abstract() override;

  // Null for a negative index, a cleared list, a row-less index, or when the unit
  // could not go on a layer (it stays in the list then).
  std::shared_ptr<monster> make_item(int in_index, int in_lv, int in_ingame_type, double in_x, double in_y,
                                     bool in_is_add_child, double in_live_duration, int in_make_type, int in_maker_id,
                                     std::shared_ptr<const ::vesk::obj::unit::stat::unit_stat> in_stat,
                                     bool in_is_for_ui, std::any in_additional_info,
                                     double in_attack_hurt_damage_reduce_summon);
  // Brings back a dead monster of the index, or makes a new one when none is left.
  bool revival(int in_index, int in_lv);
  void clear() override;
  const std::string& tag() const { return tag_; }

 protected:
  monster_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                        std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                        int in_default_id, std::string in_tag);

  void init() override;
  void onLoadedUnit(const platform::common_event& in_event) override;
  bool revival_internal(const unit_ptr& in_unit) override;

  std::unique_ptr<monster_factory> factory_;
  std::string tag_;
};

}  // namespace vesk::obj::monster::ui
