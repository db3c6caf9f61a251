/*
 * Gives story scenes their shared tools: choosing the pets that speak, placing talk bubbles and
 * message boxes, showing and hiding figures, and setting off effects, shakes and sounds. Much of
 * it goes out as state-change requests through tutorial_manager, whose answers reach a scene as
 * the datum of a step. keep_rect stores the rectangle from such a datum in info_, and the talk
 * methods read it back, so a find has to come before the line it anchors. Negative numbers serve
 * as "none" or "the heroine" throughout, while 0 is an ordinary index.
 */
#include "tutorial/logic/type/story/type_story.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/util/rect.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_object.h"
#include "sound/sound_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

namespace {

// A boss shown again: a tint over its fade-in from half transparency.
constexpr unsigned BOSS_TINT_COLOR = 0x00FFFF;
constexpr double BOSS_TINT_SEC = 0.5;
// Passed to ani_tint for a returning boss, where the stage scenes' silhouette passes 0.
constexpr double BOSS_TINT_VALUE = 0.6;
// Where Zevi's figure shows, and its fade.
constexpr double ZEVI_X = 200;
constexpr double ZEVI_Y = 400;
// Used for both fading in and fading out.
constexpr double ZEVI_FADE_SEC = 1;

// The payload shared by the get and hide requests, so both name a unit with the same two keys.
nlohmann::json unit_info(int in_unit_type, int in_unit_index) {
  return nlohmann::json{{"unit_type", in_unit_type}, {"unit_index", in_unit_index}};
}

}  // namespace

// The pets are chosen here, before a derived constructor's body runs, so a scene can already use
// the indexes while it lists its steps. A later party change is not followed.
type_story::type_story(int in_type, ui::tutorial* in_tutorial) : type_abstract(in_type, in_tutorial, true, true) {
  pick_pets();
}

// Takes the first two filled slots in party order. A party of -1, 4, -1, 7, 9 gives 4 and 7; a
// party of -1, 4 gives 4 twice. With no pet both stay -1, which the find and message methods take
// as the heroine.
void type_story::pick_pets() {
  const auto* party = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1);
  if (!party) return;
  for (int32_t index : *party) {
    if (index < 0) continue;
    if (pet1_index_ < 0) {
      pet1_index_ = index;
    } else {
      pet2_index_ = index;
      break;
    }
  }
  if (pet2_index_ < 0) pet2_index_ = pet1_index_;
}

// Derived endings call this first and add their own closing work afterwards.
bool type_story::end(bool in_is_skip) {
  type_abstract::end(in_is_skip);
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_SHOW_UI);
  return true;
}

// Nothing here picks the pets again, so from now on a find or line that reads these indexes falls
// to the heroine.
bool type_story::clear() {
  pet1_index_ = -1;
  pet2_index_ = -1;
  return type_abstract::clear();
}

bool type_story::show_boss(obj::unit::unit* in_unit) {
  if (!in_unit) return false;
  in_unit->set_home_pos(in_unit->home_x(), in_unit->home_y(), true);
  // Puts the boss back at its home spot, wherever it was when it went down. Calling show alone, as
  // the stage scene does for a boss with its own fade, leaves the position untouched.
  in_unit->set_position(static_cast<float>(in_unit->home_x()), static_cast<float>(in_unit->home_y()));
  in_unit->show(true);
  // Fades in from half transparency.
  in_unit->set_alpha(0.5f);
  in_unit->set_dir(1);
  in_unit->ani_tint(BOSS_TINT_COLOR, BOSS_TINT_SEC, BOSS_TINT_VALUE, true, false, false);
  return true;
}

bool type_story::hide_unit(obj::unit::unit* in_unit) {
  if (!in_unit) return false;
  // The unit is hidden, not destroyed, so its position and width can still be read for the effect
  // below.
  in_unit->hide(true);
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  battle.make_dead_effect(in_unit->x(), in_unit->y(), in_unit->width(), vesk::logic::battle::battle_manager::FRAME_MS);
  return true;
}

bool type_story::show_zevi(const std::shared_ptr<platform::display_object>& in_zevi) {
  if (!in_zevi) return false;
  in_zevi->set_position(static_cast<float>(ZEVI_X), static_cast<float>(ZEVI_Y));
  in_zevi->set_visible(true);
  in_zevi->set_alpha(0);
  // Drops a fade still running from hide_zevi, which would otherwise pull alpha towards 0 against
  // the new tween.
  platform::juggler::real_time().remove_tweens(in_zevi);
  platform::juggler::real_time().tween_to(in_zevi, ZEVI_FADE_SEC)->animate("alpha", 1);
  return true;
}

bool type_story::hide_zevi(const std::shared_ptr<platform::display_object>& in_zevi) {
  if (!in_zevi) return false;
  // The fade-out starts from the current alpha, so it can cut a fade-in short without a jump. The
  // figure ends at alpha 0 with its visible flag still set; show_zevi sets both again.
  platform::juggler::real_time().remove_tweens(in_zevi);
  platform::juggler::real_time().tween_to(in_zevi, ZEVI_FADE_SEC)->animate("alpha", 0);
  return true;
}

// Changes the stage at once, without the curtain that the stage scene's to_story_talk step draws
// first.
bool type_story::move_story_tuto_stage() {
  return vesk::logic::services::stages().change_stage(
      static_cast<int32_t>(common_lib::stage::stage_enum::ID_STORY_TALK));
}

bool type_story::dispatch_get_unit(int in_unit_type, int in_unit_index) {
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_GET_UNIT,
                                                              unit_info(in_unit_type, in_unit_index));
  return true;
}

// The heroine has a request of her own that carries no index. Index 0 is a pet, so only a negative
// value selects her.
bool type_story::dispatch_find_pet(int in_pet_index) {
  auto& mgr = tutorial_manager::getInstance();
  if (in_pet_index < 0) {
    mgr.dispatch_state_change_event(tutorial_enum::STATE_FIND_HERO);
  } else {
    mgr.dispatch_state_change_event(tutorial_enum::STATE_FIND_PET, in_pet_index);
  }
  return true;
}

// Names the unit by type and index, for callers that hold no pointer to it; hide_unit needs the
// unit itself and adds the death effect.
bool type_story::dispatch_hide_unit(int in_unit_type, int in_unit_index) {
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_HIDE_UNIT,
                                                              unit_info(in_unit_type, in_unit_index));
  return true;
}

// Every negative index means the heroine here, including the other SPEAKER_ values such as -2, so
// those speakers have to be sorted out before this call.
bool type_story::set_msg_pet(int in_pet_index, const std::string& in_text, bool in_touch_to_advance, int in_side) {
  if (in_pet_index < 0) {
    const auto& hero = obj::hero::logic::hero_manager::getInstance();
    return set_msg(in_text, in_touch_to_advance, in_side, hero.get_name(), hero.get_pic_big(), false);
  }
  const auto& pets = obj::pet::logic::pet_manager::getInstance();
  return set_msg(in_text, in_touch_to_advance, in_side, pets.get_name(in_pet_index), pets.get_pic_big(in_pet_index),
                 false);
}

void type_story::keep_rect(const std::any& in_data) {
  // Stores the whole datum, but only when it holds a rectangle. A step that brings a unit or
  // nothing therefore does not wipe the anchor of the last find.
  if (rect_of(in_data)) set_info(in_data);
}

bool type_story::talk_pet(int in_pet_index, std::uint32_t in_text_key, int in_side, bool in_touch_to_advance) {
  show_talk_bubble(rect_of(info_));
  return set_msg_pet(in_pet_index, text(in_text_key), in_touch_to_advance, in_side);
}

// Zevi has no pet index, so the name comes from the language table and the picture from
// tutorial_manager.
bool type_story::talk_zevi(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance) {
  show_talk_bubble(rect_of(info_));
  return set_msg(text(in_text_key), in_touch_to_advance, in_side, text(vesk::logic::lang::lang_enum::ZEVI),
                 tutorial_manager::getInstance().pic_zevi(), false);
}

bool type_story::talk_zuzur(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance) {
  show_talk_bubble(rect_of(info_));
  return set_msg(text(in_text_key), in_touch_to_advance, in_side, text(vesk::logic::lang::lang_enum::ZUZUR),
                 tutorial_manager::getInstance().pic_zuzur(), false);
}

// Shows no bubble: the onlooker is never found, so the kept rectangle would belong to whoever was
// found before.
bool type_story::talk_onlooker(std::uint32_t in_text_key, int in_side, bool in_touch_to_advance) {
  return set_msg(text(in_text_key), in_touch_to_advance, in_side, text(vesk::logic::lang::lang_enum::ONLOOKER),
                 tutorial_manager::getInstance().pic_onlooker(), false);
}

void type_story::begin_scene() {
  report("start");
  request(tutorial_enum::STATE_HIDE_UI);
  set_mask_all_area();
}

// Sends the code with no payload. type_stage_scene has its own request taking a step, which hides
// this one inside that class.
void type_story::request(int in_code) { tutorial_manager::getInstance().dispatch_state_change_event(in_code); }

bool type_story::volley(int in_effect_kind, int in_count, int in_sound, int in_shake_sound) {
  using vesk::logic::enums;
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  for (int i = 0; i < in_count; ++i) {
    // For a random value from 0 to 1, x runs from 100 to WIDTH - 100 and y from 100 to HEIGHT -
    // 200, which leaves a wider margin at the far end of y.
    const double x = std::round(100 + platform::random() * (enums::WIDTH - 200));
    const double y = std::round(100 + platform::random() * (enums::HEIGHT - 300));
    // Both delays grow with i: the first effect gets 0 s and 1 frame, the fourth 0.15 s and 4
    // frames.
    battle.make_effect(in_effect_kind, nullptr, 0, x, y, 0, 0, 0.05 * i, 0,
                       (i + 1) * vesk::logic::battle::battle_manager::FRAME_MS);
  }
  // Shake and sounds are asked for in this same call, not after the last effect's delay. A count
  // of 0 gives them without any effect.
  battle.shake(VOLLEY_SHAKE_SEC);
  play_sound(in_sound);
  play_sound(in_shake_sound);
  return true;
}

bool type_story::shake(double in_sec, bool in_with_bubbles) {
  vesk::logic::battle::battle_manager::getInstance().shake(in_sec);
  if (in_with_bubbles)
    vesk::logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE, TEAM_PLAYER, -1, -1);
  return true;
}

void type_story::play_sound(int in_sound) {
  // Sound 0 is played like any other; only a negative number means silence.
  if (in_sound >= 0) sound::sound_manager::getInstance().play_effect(in_sound);
}

bool type_story::notice(std::uint32_t in_text_key, double in_sec, bool in_show_bg) {
  return vesk::logic::notice::notice_manager::getInstance().show_notice(text(in_text_key), true, NOTICE_COLOR, in_sec,
                                                                        in_show_bg);
}

bool type_story::load_effect_atlas() { return common_lib::image::image_manager::getInstance().init_atlas_effect(); }

// Takes the atlas out of the image manager's own store, so load_effect_atlas has to run again
// before its images are next needed.
void type_story::remove_effect_atlas() {
  auto& images = common_lib::image::image_manager::getInstance();
  images.asset_store().remove_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_EFFECT);
}

// Looks the text up when called, so a scene line is fetched as its step plays.
std::string type_story::text(std::uint32_t in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text(in_key);
}

}  // namespace vesk::tutorial::logic::type::story
