#pragma once
// The field objects of one side: builds them through the factory from their build
// orders (first list id 1001), starts each once its model has loaded, builds the
// side's reserved objects, and removes the objects that cannot walk when the party
// runs on.
#include <any>
#include <memory>

#include "obj/game_obj/logic/data/game_obj_make_data.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::data {
class unit_reserve_data;
}

namespace vesk::obj::game_obj::ui {

class game_obj;
class game_obj_factory;

class game_obj_list : public ::vesk::obj::unit::unit_list {
 public:
  static constexpr int DEFAULT_ID = 1000;

  game_obj_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team);
  ~game_obj_list() override;

  // Null for a cleared list, a negative index, or an object that could not go on its
  // layer (it stays in the list then). During a battle tutorial the levels are 1, 0, 0.
  std::shared_ptr<game_obj> make_item(int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv,
                                      int in_transcedence_lv, int in_star, double in_x, double in_y,
                                      bool in_use_stat_ratio, logic::data::game_obj_make_data::stats in_unit_stats,
                                      logic::data::game_obj_make_data::stats in_buff_ratios, double in_live_duration,
                                      bool in_is_for_ui, std::any in_additional_info, bool in_is_add_child,
                                      double in_attack_hurt_damage_reduce_summon);
  // An object for the side's reserve queue: no maker, row stats, unlimited life.
  bool make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data& in_entry);
  // Every live object that cannot walk (move speed not above 0.1) dies at once.
  bool remove_not_enable_move_items(bool in_need_effect);

  bool clear_items(bool in_is_set_null) override;
  void clear() override;
  int making_count() const { return making_count_; }

 protected:
  void init() override;
  void onLoadedUnit(const platform::common_event& in_event) override;

 private:
  std::unique_ptr<game_obj_factory> factory_;
  int making_count_ = 0;
};

}  // namespace vesk::obj::game_obj::ui
