#pragma once
// The wave state of the normal dungeons: empties the enemy side, reserves the act's
// wave and has it loaded; the controller leaves it once every enemy has loaded. Entered
// from the run state it keeps the ground scrolling. A wave still not in after 30 s of
// real time (the kind may say otherwise) is built again and made at once; a wave that cannot be built at all is
// traced and left to that rebuild, so the frame loop goes on. The kind plans the wave
// and its monsters' level.
#include <functional>
#include <vector>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::ingame_abstract {
class game_data_abstract;
}
namespace vesk::stages::ingame_abstract::dungeon_normal {
class stage_dungeon_normal_abstract;
}

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

class state_make_monster_abstract : public common_lib::state::state {
 public:
  // Real seconds after which a wave not yet in is built again.
  static constexpr double REBUILD_AFTER_S = 30;

  // One reservation of a wave.
  struct entry {
    int unit_type = 2;
    int index = -1;
    int ingame_type = 0;
    int change_unit_type = -1;
    int change_unit_index = -1;
    // A stand-in for a big monster whose reservation is refused: reserved only then, so a
    // refused big monster leaves no gap in the wave's count.
    bool only_if_big_refused = false;
    bool operator==(const entry&) const = default;
  };

  // Reserves in_wave in order: a big monster through in_big (true when its reservation
  // holds), anything else through in_monster; a stand-in only for a big monster refused
  // before it. Answers how many reservations held.
  static int reserve_wave(const std::vector<entry>& in_wave, const std::function<bool(const entry&)>& in_big,
                          const std::function<bool(const entry&)>& in_monster);

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 protected:
  static constexpr int UNIT_TYPE_PET = 1;
  static constexpr int UNIT_TYPE_MONSTER = 2;
  static constexpr int UNIT_TYPE_MONSTER_BIG = 4;

  // in_tag and in_error: the trace tag and text of a wave that cannot be built.
  state_make_monster_abstract(const char* in_tag, const char* in_error) : tag_(in_tag), error_(in_error) {}

  // The stage whose wave is made now.
  virtual int wave_stage(const game_data_abstract& in_data) const = 0;
  // The current act's wave of stage in_stage (empty when none can be planned).
  virtual std::vector<entry> wave_of(const game_data_abstract& in_data, int in_stage) const = 0;
  // The one level of every monster of stage in_stage.
  virtual int enemy_level_of_stage(int in_stage) const = 0;
  // Real seconds after which a wave not yet in is built again.
  virtual double rebuild_after_s() const { return REBUILD_AFTER_S; }
  // True when a big monster's parts go on the character layer's lower big-monster layer
  // (behind the party) instead of the upper one.
  virtual bool big_parts_behind_party() const { return false; }
  // Reserves a big monster of the wave with its layer data (the stage's big-boss body
  // scene and the character layer's big-monster object layer, upper or lower).
  // False when the enemy side refuses it.
  bool reserve_big(stage_dungeon_normal_abstract& in_stage, const entry& in_entry, int in_lv);

 private:
  bool make_wave(common_lib::state::state_owner* in_owner, bool in_use_loader);

  const char* tag_;
  const char* error_;
  util::util_make_monster util_make_monster_;
  double time_ = 0;
  double speed_ = 0;
  bool is_move_land_ = false;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
