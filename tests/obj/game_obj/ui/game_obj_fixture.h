#pragma once
// The player side on a headless field with its real field-object list, on a display
// stage so that an object's first addition runs its init.
#include <any>
#include <memory>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "obj/game_obj/logic/data/local_data.h"
#include "obj/game_obj/ui/game_obj.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "platform/display/display_stage.h"
#include "support/battle_fixture.h"

namespace game_obj_test {

using vesk::obj::game_obj::ui::game_obj;
using vesk::obj::game_obj::ui::game_obj_list;

class game_obj_fixture : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    vesk::obj::game_obj::logic::data::local_data::getInstance().clear();
    vesk::common_lib::skeleton_loader::skeleton_factory::getInstance().clear();
    battle_root_->add_child(sky_);
    battle_root_->add_child(ground_);
    list_ = std::dynamic_pointer_cast<game_obj_list>(my_->game_obj_list());
    listen_hub("unit_add");
  }
  void TearDown() override {
    list_.reset();
    unit_battle_fixture::TearDown();
  }

  std::shared_ptr<game_obj> make(int in_index, int in_maker_id = -1, bool in_use_ratio = false,
                                 vesk::obj::game_obj::logic::data::game_obj_make_data::stats in_maker = {},
                                 double in_live = -1, double in_reduce = 0, std::any in_info = {}) {
    return list_->make_item(in_index, in_maker_id, 5, 0, 0, 3, 300, 475, in_use_ratio, in_maker, {}, in_live, false,
                            std::move(in_info), true, in_reduce);
  }
  // Placeholder art does not finish loading here: announce the unit as its model would.
  static void loaded(const std::shared_ptr<game_obj>& in_unit) {
    in_unit->dispatch_event(
        vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(in_unit)));
  }

  std::shared_ptr<game_obj_list> list_;
};

}  // namespace game_obj_test
