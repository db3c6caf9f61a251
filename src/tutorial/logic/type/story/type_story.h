#pragma once
// The base of the scripted story scenes: they allow the idle skip and record a skipped
// run as done, speak through up to two pets of the current party (the first two found,
// or the one pet twice; the heroine when the party has none) and get tools to show,
// hide and find the units of the scene. Ending a scene, skipped or not, shows the
// interface again (request 60).
#include <any>
#include <cstdint>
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

  // A datum that carries a rectangle (a find step's answer) becomes the talk anchor.
  void keep_rect(const std::any& in_data);
  // The talk bubble at the kept rectangle and the message box of the speaker: a pet by
  // index (the heroine for a negative one), Zevi, Zuzur or the onlooker. A touch advances
  // when asked; otherwise the step calls next_step itself.
  bool talk_pet(int in_pet_index, std::uint32_t in_text_key, int in_side, bool in_touch_to_advance = true);
  bool talk_zevi(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance = true);
  bool talk_zuzur(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance = true);
  bool talk_onlooker(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance = true);
  // Who speaks a scene line besides the pets (by index).
  static constexpr int SPEAKER_HERO = -1;
  static constexpr int SPEAKER_ZEVI = -2;
  static constexpr int SPEAKER_ONLOOKER = -3;
  static constexpr int SPEAKER_ZUZUR = -4;
  // The first step of a scene: "start" reported, the interface hidden, the screen masked.
  void begin_scene();
  static void request(int in_code);
  // in_count effects of the kind at random spots of the screen, one every 0.05 s, each
  // sent a frame after the one before; then a 2 s shake, the sound and the shake sound
  // (no sound for a negative one).
  bool volley(int in_effect_kind, int in_count, int in_sound, int in_shake_sound);
  // A screen shake of in_sec and, when asked, a surprise bubble over every unit of the
  // player's side.
  bool shake(double in_sec, bool in_with_bubbles = false);
  static void play_sound(int in_sound);
  // A white notice of the text, shown also while a tutorial runs.
  static bool notice(std::uint32_t in_text_key, double in_sec, bool in_show_bg);
  // Loads the "effect" atlas when absent; remove_effect_atlas drops it from the store.
  static bool load_effect_atlas();
  static void remove_effect_atlas();
  static std::string text(std::uint32_t in_key);
  static constexpr int SIDE_LEFT = 0;
  static constexpr int SIDE_RIGHT = 2;
  static constexpr int BUBBLE_SURPRISE = 2;
  static constexpr int TEAM_PLAYER = 1;
  static constexpr double VOLLEY_SHAKE_SEC = 2;
  static constexpr std::uint32_t NOTICE_COLOR = 0xFFFFFF;

  int pet1_index_ = -1;
  int pet2_index_ = -1;

 private:
  void pick_pets();
};

}  // namespace vesk::tutorial::logic::type::story
