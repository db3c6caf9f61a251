#pragma once
// A fighter built from a table row at a level, the way the kinds build theirs, with a
// model without art that plays its swings and deaths on the clock. Shared by the fight
// tests of the units and of the battle stage.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "support/timed_model.h"

namespace battle_units_test {

// The shared timed model, without a hurt animation.
class scripted_model : public vesk::test::timed_model {
 public:
  bool ani_hurt() override { return false; }
};

// A fighter built from a table row at a level, the way the kinds build theirs.
class row_unit : public vesk::obj::unit::unit {
 public:
  row_unit(int in_type, int in_index, int in_team, nlohmann::json in_row, int in_lv)
      : unit(-1, in_index, in_team, 0, -1, -1, false), type_(in_type), row_(std::move(in_row)), lv_(in_lv) {}
  int unit_type() const override { return type_; }
  void start(double in_x, double in_y) {
    init();
    base_.load(row_);
    model_ = vesk::platform::make_node<scripted_model>();
    init_brain(type_ == 0 ? "베스크" : "m" + std::to_string(index()), 1);
    add_model_event();
    data()->set_base_info(&base_);
    set_rect(base_.offset_width(), base_.offset_height());
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  }
  bool reset() override {
    if (!unit::reset()) return false;
    auto* st = stat();
    st->reset();
    st->set_using_base_stat(&base_);
    vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(st, &base_, lv_, 0, 3, 0);
    data()->set_lv_info(lv_, 0, 0, 3);
    data()->reset_hp(st->hp());
    reset_unit_attack();
    return true;
  }

 private:
  int type_;
  nlohmann::json row_;
  int lv_;
  vesk::obj::unit::stat::unit_base_stat base_;
};

}  // namespace battle_units_test
