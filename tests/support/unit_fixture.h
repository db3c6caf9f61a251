#pragma once
// A fighter kind for the brain, side and battle tests: any unit type, built from a
// small stat sheet (hp, attack, attack speed, move speed, range type and reach, lane,
// body box), placed at x and y, and a unit list that tests can fill directly.
#include <memory>
#include <string>

#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/state/state_dead_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/display_object.h"
#include "platform/display/display_object_container.h"

namespace battle_units_test {

struct sheet {
  double hp = 100;
  double attack = 10;
  double attack_speed = 1;
  double move_speed = 100;
  int range = 0;  // 0 short, 1 long
  double reach = 0;
  int pos_type = 0;
  int attack_type = 0;
  double width = 40;
  double height = 60;
};

// A model with no art: the unit's animation requests are taken (no animation ever
// plays or ends by itself).
class fixture_model : public vesk::obj::unit::model::unit_model_abstract {
 public:
  fixture_model() : unit_model_abstract(1) {}
  bool ani_idle() override { return true; }
  bool ani_walk() override { return true; }
  bool ani_dead() override { return true; }
  bool ani_skill() override { return true; }
  bool ani_hurt() override { return true; }
  bool ani_defence_ready() override { return true; }
  bool stop() override { return true; }
};

// The brain of a player-side body that stays on the field when it dies.
class fixture_my_team_brain : public vesk::obj::unit::state::brain_abstract {
 public:
  using brain_abstract::brain_abstract;

 protected:
  std::shared_ptr<vesk::common_lib::state::state> make_state(int in_type, int in_team) override {
    if (in_type == 1) return std::make_shared<vesk::obj::unit::state::state_dead_my_team>();
    return brain_abstract::make_state(in_type, in_team);
  }
};

class fixture_unit : public vesk::obj::unit::unit {
 public:
  fixture_unit(int in_type, int in_id, int in_index, int in_team, sheet in_sheet)
      : unit(in_id, in_index, in_team, 0, -1, -1, false), type_(in_type), sheet_(in_sheet) {}

  int unit_type() const override { return type_; }
  bool is_boss() const override { return is_boss_; }
  using unit::add_event;
  using unit::refresh_equipment_sub;
  void set_boss(bool in_v) { is_boss_ = in_v; }
  // Before start(): build the unit without a model (every animation refused).
  void set_without_model() { with_model_ = false; }
  // Before start(): the dead body stays on the field (player-side heroine and pets).
  void set_keep_body_when_dead() { keep_body_when_dead_ = true; }

  // Builds the brain and record from the sheet and resets the unit for battle.
  void start(double in_x, double in_y) {
    init();
    if (with_model_) model_ = vesk::platform::make_node<fixture_model>();
    if (keep_body_when_dead_) {
      brain_ = std::make_unique<fixture_my_team_brain>(this, "u", 0, team());
      brain_->init();
    } else {
      init_brain("u" + std::to_string(id()), 0);
    }
    base_.set_pos_type(sheet_.pos_type);
    base_.set_attack_type(sheet_.attack_type);
    base_.set_range(sheet_.range);
    base_.set_range_offset(sheet_.reach);
    data()->set_base_info(&base_);
    set_rect(sheet_.width, sheet_.height);
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    reset();
  }

  bool reset() override {
    if (!vesk::obj::unit::unit::reset()) return false;
    auto* st = stat();
    st->set_origin_hp(sheet_.hp);
    st->set_origin_attack(sheet_.attack);
    st->set_origin_attack_speed(sheet_.attack_speed);
    st->set_origin_move_speed(sheet_.move_speed);
    data()->reset_hp(sheet_.hp);
    return true;
  }

 private:
  int type_;
  sheet sheet_;
  bool is_boss_ = false;
  bool with_model_ = true;
  bool keep_body_when_dead_ = false;
  vesk::obj::unit::stat::unit_base_stat base_;
};

class fixture_list : public vesk::obj::unit::unit_list {
 public:
  using unit_list::unit_list;
  // Gives the unit the next list id, keeps it and puts it on its layer.
  std::shared_ptr<fixture_unit> add(int in_type, int in_index, sheet in_sheet, double in_x, double in_y) {
    auto u = vesk::platform::make_node<fixture_unit>(in_type, next_id(), in_index, team_, in_sheet);
    push_item(u);
    u->start(in_x, in_y);
    add_child(u);
    return u;
  }
};

}  // namespace battle_units_test
