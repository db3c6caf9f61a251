#pragma once
// The base of the scripted story scenes: they allow the idle skip and record a skipped
// run as done, speak through up to two pets of the current party (the first two found,
// or the one pet twice; the heroine when the party has none) and get tools to show,
// hide and find the units of the scene. Ending a scene, skipped or not, shows the
// interface again (request 60).
#include <any>
#include <memory>
#include <string>

#include "tutorial/logic/type/type_abstract.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::platform {
class display_object;
}

namespace vesk::tutorial::logic::type::story {

class type_story : public type_abstract {
 public:
  static constexpr unsigned BOSS_TINT_COLOR = 0x00FFFF;
  static constexpr double BOSS_TINT_SEC = 0.5;
  static constexpr double BOSS_TINT_VALUE = 0.6;
  static constexpr double ZEVI_X = 200;
  static constexpr double ZEVI_Y = 400;
  static constexpr double ZEVI_FADE_SEC = 1;

  type_story(int in_type, ui::tutorial* in_tutorial);

  bool end(bool in_is_skip) override;
  bool clear() override;
  int pet1_index() const { return pet1_index_; }
  int pet2_index() const { return pet2_index_; }

 protected:
  bool show_boss(obj::unit::unit* in_unit);
  bool hide_unit(obj::unit::unit* in_unit);
  bool show_zevi(const std::shared_ptr<platform::display_object>& in_zevi);
  bool hide_zevi(const std::shared_ptr<platform::display_object>& in_zevi);
  bool move_story_tuto_stage();
  bool dispatch_get_unit(int in_unit_type, int in_unit_index);
  // The heroine for a negative index, else that pet.
  bool dispatch_find_pet(int in_pet_index);
  bool dispatch_hide_unit(int in_unit_type, int in_unit_index);
  // A message in the name and big picture of the pet, or of the heroine for a negative index.
  bool set_msg_pet(int in_pet_index, const std::string& in_text, bool in_touch_to_advance, int in_side);

  int pet1_index_ = -1;
  int pet2_index_ = -1;

 private:
  void pick_pets();
};

}  // namespace vesk::tutorial::logic::type::story
