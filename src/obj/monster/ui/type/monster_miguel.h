#pragma once
// Miguel (monster 10): speaks every 6 to 10 s; cloaking never fades it, and while
// cloaked it plays no motion and casts its skill at once.
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_miguel : public monster {
 public:
  explicit monster_miguel(logic::data::monster_make_data in_make_data);
  static constexpr int SOUND_VOICE = 14;
  static constexpr double VOICE_VOLUME = 2;
  static constexpr double VOICE_MIN_SEC = 6;
  static constexpr double VOICE_MAX_SEC = 10;

  bool reset() override;

 protected:
  bool cooltime_end(int in_type, int in_id) override;
  bool is_never_faded_by_clocking() const override { return true; }

 private:
  void arm_voice();
};

}  // namespace vesk::obj::monster::ui::type
