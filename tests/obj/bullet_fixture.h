#pragma once
// Two sides on a headless field with a bullet list wired the way the battle stage's
// controller wires it: announced shots go to the list, arrivals to the impact. Frames
// are application frames; their battle work advances the list on battle time.
#include <memory>
#include <vector>

#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/local_data.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/monster/logic/data/local_data.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "support/battle_fixture.h"
#include "support/skill_tables.h"

namespace bullet_test {

namespace vb = vesk::obj::bullet;

class bullet_fixture : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    // The monster rows and the skill rows the skill objects and on-hit skills read.
    ASSERT_TRUE(vesk::obj::monster::logic::data::local_data::getInstance().load_data());
    vesk::test::load_skill_tables();
    vesk::conf::set_cdnurl(std::string(VESK_BINARY_DIR "/bullet_test_content/"));
    list_ = vb::ui::bullet_list::create();
    sky_->add_child(list_);
    auto& bm = vb::logic::bullet_manager::getInstance();
    handles_.push_back(vesk::platform::listen(bm, vb::logic::bullet_manager::EVENT_MAKE_BULLET,
                                              [this](const vesk::platform::common_event& in_e) {
                                                if (const auto* d = in_e.get<vb::logic::data::bullet_obj_ptr>())
                                                  if (list_) list_->make_item(*d);
                                              }));
    handles_.push_back(vesk::platform::listen(*list_, vb::ui::bullet_list::EVENT_HURT_TARGET,
                                              [this](const vesk::platform::common_event& in_e) {
                                                if (const auto* d = in_e.get<vb::logic::data::bullet_obj_ptr>()) {
                                                  hits_.push_back({*d, clock_->now_ms()});
                                                  vb::logic::bullet_manager::getInstance().attack(*d);
                                                }
                                              }));
  }

  void TearDown() override {
    handles_.clear();
    if (list_) list_->dispose();
    list_.reset();
    unit_battle_fixture::TearDown();
  }

  // The battle work of a frame on this field: the bullets, then the skeletal clock (the
  // units stand still).
  void battle_frame(double in_elapsed) override {
    if (list_) list_->update(in_elapsed);
    vesk::platform::skeleton_world_clock::getInstance().advance_time(in_elapsed);
  }
  // One application frame of the field.
  void step(double in_elapsed = FRAME) { frame(in_elapsed); }
  void steps(double in_seconds) {
    for (double t = 0; t < in_seconds - 1e-9; t += FRAME) step();
  }

  // A shot of the bullet type from a to b (attack 50, no delays) through the manager.
  bool shoot(const std::shared_ptr<battle_units_test::fixture_unit>& in_from,
             const std::shared_ptr<battle_units_test::fixture_unit>& in_to, int in_type, double in_delay = 0,
             int in_skill = -1, double in_shake = 0, bool in_skill_attack = false) {
    return vb::logic::bullet_manager::getInstance().make_bullet(in_from, in_to, 50, 50, 0, in_type, 0, 0, in_skill,
                                                                nullptr, in_delay, 0, 0, false, 0, in_shake, false,
                                                                true, 0, in_skill_attack);
  }

  struct hit {
    vb::logic::data::bullet_obj_ptr data;
    double at_ms;
  };

  std::shared_ptr<vb::ui::bullet_list> list_;
  std::vector<vesk::platform::listener_handle> handles_;
  std::vector<hit> hits_;
};

}  // namespace bullet_test
