#pragma once
// Answers the requests of a guided tutorial running inside a battle: points at the
// heroine, a pet, a monster or the companion, makes a tutorial monster, plays a
// monster's attack or skill for show, drops and collects rewards, shows or hides the
// battle UI and hides a unit. A step is moved on with its data, answered by an effect,
// or, when what it needs is missing, the tutorial is ended. Three hooks let a dungeon
// kind start its own tutorials. Owned by the battle controller of the kinds that make
// one (init_util_tuto); the main dungeon's subclass answers further codes.
#include <any>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::stages::ingame_abstract {
class stage_ingame_abstract;
class controller_abstract;
}  // namespace vesk::stages::ingame_abstract

namespace vesk::stages::ingame_abstract::util {

class util_tuto_abstract {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;

  // Request codes of the tutorial engine answered here.
  static constexpr int STATE_FIND_ZEVI = 4;
  static constexpr int STATE_FIND_HERO = 5;
  static constexpr int STATE_FIND_PET = 6;
  static constexpr int STATE_FIND_MONSTER = 53;
  static constexpr int STATE_MAKE_MONSTER = 54;
  static constexpr int STATE_GET_ZEVI = 55;
  static constexpr int STATE_ATTACK_MONSTER = 56;
  static constexpr int STATE_SHOW_UI = 60;
  static constexpr int STATE_MAKE_REWARD = 61;
  static constexpr int STATE_TAKE_REWARD = 62;
  static constexpr int STATE_HIDE_UI = 66;
  static constexpr int STATE_USE_SKILL_MONSTER = 68;
  static constexpr int STATE_GET_MONSTER_BIG = 69;
  static constexpr int STATE_HIDE_UNIT = 79;
  // The pointed unit's rectangle is widened by this on the left and the right.
  static constexpr double FIND_UNIT_MARGIN_X = 20;

  util_tuto_abstract() = default;
  virtual ~util_tuto_abstract();
  util_tuto_abstract(const util_tuto_abstract&) = delete;
  util_tuto_abstract& operator=(const util_tuto_abstract&) = delete;

  // Whether a tutorial was started at these moments of a stage; none in the base.
  virtual bool check_start_intro(stage_ingame_abstract* /*in_stage*/) { return false; }
  virtual bool check_start_intro_when_act2(stage_ingame_abstract* /*in_stage*/) { return false; }
  virtual bool check_start_before_battle(stage_ingame_abstract* /*in_stage*/) { return false; }

  // True when the code is one of the base's (whether the step succeeded or the
  // tutorial was ended); false for other codes and without a controller.
  virtual bool state_change(int in_type, const nlohmann::json& in_additional_info, controller_abstract* in_controller);

  // The unit's rectangle from its origin, 20 px wider on both sides, as the next data
  // (the engine's find_unit_and_next_step; the non-battle stages use it too).
  static bool find_unit(const unit_ptr& in_unit);

 protected:
  // The screen rectangle where a touch reaches the object, widened by the offsets,
  // becomes the next step's data.
  bool find_obj(const platform::display_object* in_obj, double in_offset_x = 0, double in_offset_y = 0,
                double in_offset_w = 0, double in_offset_h = 0);
  static bool next_step(std::any in_data);
  static bool end_tuto();

 private:
  bool make_monster(int in_index, controller_abstract& io_controller);
  bool get_zevi(controller_abstract& io_controller);

  // The "loaded" listeners of the tutorial monsters made here.
  std::vector<platform::listener_handle> loaded_listeners_;
};

}  // namespace vesk::stages::ingame_abstract::util
