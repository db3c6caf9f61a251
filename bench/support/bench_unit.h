#pragma once
// The bare fighter the battle benches shoot from and at: a unit of type 2 with a
// brain, a 40 x 60 body and an hp no hit of a measurement takes. Header only: each
// bench is one program.
#include <string>

#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"

namespace vesk::bench {

class bench_unit : public obj::unit::unit {
 public:
  static constexpr double UNBREAKABLE_HP = 1e12;

  // The id is the side, as only one bench unit stands on each side.
  explicit bench_unit(int in_team) : unit(in_team, 1, in_team, 0, -1, -1, false) {}
  int unit_type() const override { return 2; }

  void start(double in_x, double in_y, const std::string& in_name = "s") {
    init();
    init_brain(in_name, 0);
    data()->set_base_info(&base_);
    set_rect(40, 60);
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    reset();
    stat()->set_origin_hp(UNBREAKABLE_HP);
    data()->reset_hp(UNBREAKABLE_HP);
  }

 private:
  obj::unit::stat::unit_base_stat base_;
};

}  // namespace vesk::bench
