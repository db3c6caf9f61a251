#pragma once
// The bullet field plus a skill object list wired the way the battle stage's
// controller wires it: every launched skill goes to the list with one effect
// container. Frames advance the list too; hits are read from the targets' hp.
#include <memory>

#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/bullet_fixture.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "platform/display/display_object_container.h"

namespace bullet_test {

namespace vs = vesk::obj::skill_obj;

class skill_obj_fixture : public bullet_fixture {
 public:
  void SetUp() override {
    bullet_fixture::SetUp();
    vesk::logic::enums::HEIGHT = 768;
    effect_scene_ = vesk::platform::make_node<vesk::platform::display_object_container>();
    skills_ = std::make_unique<vs::skill_obj_list>();
    // The field is the GPU root here: its frames move the falling spears and the fire trail.
    vesk::logic::game::game_manager::getInstance().set_gpu_root(battle_root_);
    handles_.push_back(vesk::platform::listen(vs::skill_obj_manager::getInstance(),
                                              vs::skill_obj_manager::EVENT_MAKE_SKILL,
                                              [this](const vesk::platform::common_event& in_e) {
                                                if (const auto* d = in_e.get<vs::skill_obj_ptr>())
                                                  if (skills_) made_.push_back(skills_->make_item(*d, effect_scene_));
                                              }));
  }
  void TearDown() override {
    handles_.clear();
    skills_.reset();
    vesk::logic::game::game_manager::getInstance().set_gpu_root(nullptr);
    effect_scene_.reset();
    vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_1X);
    bullet_fixture::TearDown();
  }

  // Fixed-damage values of an attack skill (no dodging, no knock back).
  static vs::skill_obj_data::effect_ptr fixed(int in_skill, double in_damage) {
    return std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(in_skill, -1, 1, 1, -1, nullptr,
                                                                                      in_damage, false, 0, 0, false);
  }
  // Values of an attack skill dealing skill attack x ratio (no dodging, no knock back).
  static vs::skill_obj_data::effect_ptr ratio(int in_skill, double in_ratio, double in_attack) {
    return std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(
        in_skill, -1, in_ratio, 1, -1, nullptr, 0, false, in_attack, in_attack, false);
  }
  bool cast(int in_skill, const std::shared_ptr<battle_units_test::fixture_unit>& in_from,
            const std::vector<std::shared_ptr<vesk::obj::unit::unit>>& in_targets, vs::skill_obj_data::effect_ptr in_v,
            int in_target_type = 0) {
    return vs::skill_obj_manager::getInstance().make_skill(in_skill, in_from, in_targets, false, std::move(in_v),
                                                           in_target_type, 0);
  }
  // The battle stage's order: the bullets, then the skeletal clock. The skill objects
  // that move per frame follow the GPU root's frames themselves.
  void battle_frame(double in_elapsed) override {
    if (list_) list_->update(in_elapsed);
    vesk::platform::skeleton_world_clock::getInstance().advance_time(in_elapsed);
  }
  void frame_all() { step(); }
  // Seconds until the unit's hp first drops below in_hp (-1 within the limit: none).
  double time_until_hurt(const vesk::obj::unit::unit& in_u, double in_hp, double in_limit) {
    double t = 0;
    while (in_u.hp() >= in_hp && t < in_limit) {
      frame_all();
      t += FRAME;
    }
    return in_u.hp() < in_hp ? t : -1;
  }
  // Seconds until the list is empty (-1 within the limit: still playing).
  double time_until_done(double in_limit) {
    double t = 0;
    while (!skills_->obj_vec().empty() && t < in_limit) {
      frame_all();
      t += FRAME;
    }
    return skills_->obj_vec().empty() ? t : -1;
  }

  std::shared_ptr<vesk::platform::display_object_container> effect_scene_;
  std::unique_ptr<vs::skill_obj_list> skills_;
  std::vector<bool> made_;
};

}  // namespace bullet_test
