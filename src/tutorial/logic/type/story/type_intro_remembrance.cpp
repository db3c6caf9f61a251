/*
 * Records the seventeen steps of the flashback and the closing work that leads to the world. The
 * second step asks for the stage change and sets no delay, so everything after it waits until the
 * new stage moves the scene on. The volleys come after the step that loads the effect atlas, and
 * the closing work drops that atlas after a normal end and a skip alike.
 */
#include "common_lib/stage/stage_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "obj/skill_obj/item/type_etc/skill_obj_etc.h"
#include "sound/sound_enum.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using vesk::logic::lang::lang_enum;
using effect_kind = obj::skill_obj::item::type_etc::skill_obj_etc;

constexpr double FLASHBACK_CURTAIN_SEC = 2.5;
constexpr double WORLD_CURTAIN_SEC = 1;

// Uses nothing of the scene, because it is handed to the curtain while the scene is ending.
void go_to_world() {
  vesk::logic::services::stages().change_stage(static_cast<int32_t>(common_lib::stage::stage_enum::ID_WORLD));
}

}  // namespace

void story_scene::intro_remembrance() {
  using sound::sound_enum;
  const int aaron = 50;
  const int volley_count = 50;
  step([this] {
    report("start");
    set_mask_all_area();
    // Notices count in seconds and step delays in ms: this one has 0.5 s left when the next step
    // starts at 2000 ms.
    notice(lang_enum::STORY_INTRO_REMEMBRANCE_1, 2.5, false);
    next_step(2000);
  });
  step([this] {
    set_mask_all_area();
    // The story-talk stage moves the scene on when it shows.
    move_story_tuto_stage();
  });
  step([this] {
    load_effect_atlas();
    set_mask_all_area();
    next_step(2000);
  });
  say(aaron, lang_enum::STORY_INTRO_REMEMBRANCE_2, SIDE_LEFT);
  say(SPEAKER_ZUZUR, lang_enum::STORY_INTRO_REMEMBRANCE_3, SIDE_RIGHT);
  say(aaron, lang_enum::STORY_INTRO_REMEMBRANCE_4, SIDE_LEFT);
  say(SPEAKER_ZUZUR, lang_enum::STORY_INTRO_REMEMBRANCE_5, SIDE_RIGHT);
  pet_skill(aaron);
  barrage(effect_kind::TYPE_BOMB, volley_count, sound_enum::SOUND_SKILL_FIREBALL, sound_enum::SOUND_SHAKE, 500);
  barrage(effect_kind::TYPE_THUNDER_BLACK, volley_count, sound_enum::SOUND_SKILL_THUNDER3, sound_enum::SOUND_SHAKE,
          500);
  // Aaron walks off under the next steps.
  cue(tutorial_enum::STATE_MOVE_AARON, 10);
  step([this] {
    set_mask_all_area();
    vesk::logic::services::loading().show_curtain(nullptr, FLASHBACK_CURTAIN_SEC, 0, "");
    // Half a second longer than the 2.5 s given to the curtain, so the closing notice starts after
    // that time has run out.
    next_step(3000);
  });
  announce(lang_enum::STORY_INTRO_REMEMBRANCE_6, 3, false, 1000);
  at_end([] {
    remove_effect_atlas();
    // Ended on the login stage or on the story-talk stage: the world comes next either
    // way, after a 1 s black curtain.
    vesk::logic::services::loading().show_curtain(&go_to_world, WORLD_CURTAIN_SEC, 0, "");
  });
}

}  // namespace vesk::tutorial::logic::type::story
