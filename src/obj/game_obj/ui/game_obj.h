#pragma once
// A field object on the battlefield (tower, ghost, slime king, drum, guard and the
// rest): a unit of type 3 built from its game_obj_make_data and its row of the
// field-object table. Its stats come either from its row at the build levels or as the
// row's share of its maker's stats; it may live for a limited time and cannot be
// tapped. Kinds with behaviour of their own derive from it.
#include <memory>

#include "obj/game_obj/logic/data/game_obj_make_data.h"
#include "obj/unit/unit_kind.h"

namespace vesk::obj::game_obj::logic::data {
class game_obj_data;
}
namespace vesk::obj::unit::stat {
class unit_base_stat;
}

namespace vesk::obj::game_obj::ui {

class game_obj : public ::vesk::obj::unit::unit_kind {
 public:
  // Seconds a refused skill start waits before it is tried again.
  static constexpr double SKILL_RETRY_SEC = 2;

  explicit game_obj(logic::data::game_obj_make_data in_make_data);

  bool reset() override;
  bool set_skill_state(bool in_is_force = false) override;
  void dispose() override;

  int unit_type() const override { return 3; }
  const logic::data::game_obj_make_data* make_data() const { return make_data_.get(); }
  bool can_teleport() const { return can_teleport_; }

 protected:
  bool init() override;
  void init_hp_gauge() override;
  bool cooltime_end(int in_type, int in_id) override;
  bool add_touch_event() override { return false; }
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

  // Hands the row's model (or a mapped pet's) to the model.
  virtual bool init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat);
  // Origin stats as the row's share of the maker's stats.
  virtual bool set_stat_using_stat_ratio(const logic::data::game_obj_data& in_row);

  std::shared_ptr<logic::data::game_obj_data> row() const;

  std::unique_ptr<logic::data::game_obj_make_data> make_data_;

 private:
  bool reset_stat(const logic::data::game_obj_data& in_row);
  void reset_ability(const logic::data::game_obj_data& in_row);

  bool can_teleport_ = false;
};

}  // namespace vesk::obj::game_obj::ui
