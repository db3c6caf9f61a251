/*
 * Connects the tutorial service with the lobby in both directions. check_tuto starts the next due
 * tutorial, and state_change receives the state codes of the running one and answers them on the
 * stage: first through a table of menus to point at, then through a table of handlers. A handler
 * moves the tutorial on itself, hands the work to a brain state that does so later, or only
 * changes the lobby. When a thing to point at is missing the tutorial is ended, so the player is
 * not left waiting for it.
 */
#include "stages/world/tuto/util_tuto.h"

#include <any>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "common_lib/menu/menu_enum.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "loading/loading_manager.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/rect.h"
#include "logic/util/timeout_obj.h"
#include "obj/hero/ui/hero.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/unit/unit.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/util/util_tuto_abstract.h"
#include "stages/world/brain.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/scene/character_scene.h"
#include "stages/world/scene/deco_btm_scene.h"
#include "stages/world/scene/deco_mid_scene.h"
#include "stages/world/scene/deco_scene.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_enum.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::world::tuto {

using common_lib::menu::menu_enum;
using logic::services::registry;
using tutorial::tutorial_enum;

namespace {

// The true result means that the state code was handled, not that its target was found, so callers
// can return it directly.
bool end_tuto() {
  ::vesk::logic::services::tutorial().end();
  return true;
}

// The delay is in milliseconds, while the fade and curtain constants used here are in seconds. The
// data carries the rectangle for pointing codes and is empty otherwise.
bool next_step(double in_delay_ms = 0, std::any in_data = {}) {
  return ::vesk::logic::services::tutorial().next_step(in_delay_ms, std::move(in_data));
}

// A floating number is cut to its whole part, so 13.0 gives 13; a value that is no number gives
// -1.
int index_of(const nlohmann::json& in_info) {
  if (in_info.is_number_integer()) return in_info.get<int>();
  if (in_info.is_number()) return static_cast<int>(in_info.get<double>());
  return -1;
}

// A pointing request for a thing that is missing ends the tutorial.
bool point_rect(const std::unique_ptr<logic::util::rect>& in_rect) {
  // The rectangle is copied into the step's data, so the caller's pointer may go away afterwards.
  if (!in_rect) return end_tuto();
  next_step(0, *in_rect);
  return true;
}

// Unlike point_rect, this does not call next_step itself when find_unit succeeds.
bool point_unit(const std::shared_ptr<obj::unit::unit>& in_unit) {
  if (!in_unit || !ingame_abstract::util::util_tuto_abstract::find_unit(in_unit)) return end_tuto();
  return true;
}

std::shared_ptr<obj::unit::unit> pet_of(stage_world& in_stage, int in_index) {
  auto list = in_stage.pet_list();
  return list ? list->get_unit_using_index(in_index, false, false) : nullptr;
}

// The check keeps a code that arrives with no curtain up from starting a fade-out.
void lift_curtain() {
  auto& overlay = loading::loading_manager::getInstance();
  if (overlay.is_show_curtain()) overlay.hide_curtain(util_tuto::CURTAIN_OUT_SEC);
}

}  // namespace

// The timer object exists from construction on, so the STATE_INTRO_RESET handler uses it without a
// null check.
util_tuto::util_tuto() : timeout_(std::make_unique<logic::util::timeout_obj>()) {}
util_tuto::~util_tuto() = default;

// Returns true only when a tutorial was started by this call.
bool util_tuto::check_tuto() {
  auto& tuto = ::vesk::logic::services::tutorial();
  if (tuto.is_playing(0)) return false;
  auto& dungeons = contents::dungeon::logic::dungeon_manager::getInstance();
  struct candidate {
    int id;
    bool condition;
  };
  // The order is the priority, and every condition is evaluated here, before the loop. An entry
  // whose condition is false does not block later ones: with the first two done, 0 rebirth points
  // and the dragon battle enabled, TYPE_REINFORCEMENT is passed over and TYPE_DRAGON_STONE is
  // tried.
  const candidate chain[] = {
      {tutorial_enum::TYPE_INTRO, true},
      {tutorial_enum::TYPE_PET_TAKE_1, true},
      {tutorial_enum::TYPE_REINFORCEMENT, logic::user::user_data::getInstance().rebirth_point() >= 1},
      {tutorial_enum::TYPE_DRAGON_STONE, dungeons.is_enable_battle_dragon()},
      {tutorial_enum::TYPE_DRAGON_CLEAR, dungeons.did_clear_dragon()},
      {tutorial_enum::TYPE_TRIAL, dungeons.is_enable_battle_trial()},
      {tutorial_enum::TYPE_TRIAL_CLEAR, dungeons.did_clear_trial()},
  };
  auto& done = tutorial::tutorial_data_manager::getInstance();
  for (const auto& c : chain) {
    // A refused start (balancing test, skipped since start-up) moves on to the next.
    if (!done.is_exist(c.id) && c.condition && tuto.start(c.id)) return true;
  }
  return false;
}

bool util_tuto::after_show() {
  auto& tuto = ::vesk::logic::services::tutorial();
  // The second call is made only if the first returns false, so one show advances the tutorial at
  // most once.
  return tuto.next_step_if_playing(tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_DRAGON_STONE) ||
         tuto.next_step_if_playing(tutorial_enum::TYPE_TRIAL, tutorial_enum::TYPE_TRIAL);
}

bool util_tuto::on_hero_touch() {
  return ::vesk::logic::services::tutorial().next_step_if_playing(tutorial_enum::TYPE_REINFORCEMENT,
                                                                  tutorial_enum::TYPE_REINFORCEMENT);
}

// True from STATE_INTRO_RESET until its delayed check_tuto runs; in that time a new tutorial may
// be about to start although none is playing.
bool util_tuto::is_check_pending() const { return check_pending_; }

bool util_tuto::is_overlay_loaded() const { return ::vesk::logic::services::tutorial().is_tutorial_loaded(); }

bool util_tuto::point_menu(stage_world& io_stage, unsigned in_menu_type) {
  // A lobby without its UI scene and a menu that the scene does not have are treated alike.
  auto* menu = io_stage.ui_scene() ? io_stage.ui_scene()->get_menu(in_menu_type) : nullptr;
  if (!menu) return end_tuto();
  return point_rect(ui::util::gpu::util::get_touch_rect(menu));
}

bool util_tuto::point_start_btn(stage_world& io_stage) {
  auto btn = io_stage.ui_scene() ? io_stage.ui_scene()->btn_start() : nullptr;
  // Both the start button's wrapper and the button inside it must exist, since the touch rectangle
  // is taken from the inner one.
  if (!btn || !btn->btn()) return end_tuto();
  return point_rect(ui::util::gpu::util::get_touch_rect(btn->btn().get()));
}

bool util_tuto::point_zevi(stage_world& io_stage) {
  // The optional is empty both when the decoration scene is missing and when the scene reports no
  // rectangle.
  auto rect = io_stage.deco_mid_scene() ? io_stage.deco_mid_scene()->get_zevi_rect() : std::nullopt;
  if (!rect) return end_tuto();
  next_step(0, *rect);
  return true;
}

// Returns as soon as the curtain is requested; the tutorial moves on only from the callback, once
// the room has been changed.
bool util_tuto::change_dimension(stage_world& io_stage) {
  // The callback holds the stage weakly, so a waiting curtain does not keep a closed lobby alive.
  // shared_from_this requires the stage to be owned by a shared_ptr, as create() provides.
  std::weak_ptr<stage_world> weak = std::static_pointer_cast<stage_world>(io_stage.shared_from_this());
  ::vesk::logic::services::loading().show_curtain(platform::weak_call(weak,
                                                                      [](stage_world& in_stage) {
                                                                        // The room of the lobby kind decided again.
                                                                        in_stage.rebuild_lobby_kind();
                                                                        // The decorations are remade after the lobby kind
                                                                        // has been decided again, so that they are built for
                                                                        // the new room.
                                                                        if (auto mid = in_stage.deco_mid_scene())
                                                                          mid->remake();
                                                                        if (auto btm = in_stage.deco_btm_scene())
                                                                          btm->remake();
                                                                        if (auto deco = in_stage.deco_scene())
                                                                          deco->reset();
                                                                        // The UI is reset first and hidden further down, so
                                                                        // the controls end up hidden whatever the reset
                                                                        // leaves visible. The characters are hidden too,
                                                                        // until STATE_TRIAL_INTRO_SHOW_CHARACTER shows them.
                                                                        if (auto ui = in_stage.ui_scene()) ui->reset();
                                                                        if (auto cs = in_stage.character_scene())
                                                                          cs->hide();
                                                                        in_stage.hide_ui();
                                                                        // Last, so the next state code meets the finished
                                                                        // room.
                                                                        next_step();
                                                                      }),
                                                  DIMENSION_CURTAIN_SEC, 0xFFFFFF, "");
  return true;
}

// The parts of the lobby a state code acts on, found once per code.
struct util_tuto::step {
  stage_world& stage;
  // decay_t turns the getters' const references into shared_ptr copies, which keep both scenes
  // alive while a handler runs. Either may be null while the lobby is not built, hence the checks
  // in the handlers.
  std::decay_t<decltype(std::declval<stage_world&>().character_scene())> cs;
  std::decay_t<decltype(std::declval<stage_world&>().deco_mid_scene())> mid;
  // A raw pointer that the stage owns. Like the references in this struct, it holds only for the
  // duration of the state_change call, so a handler must not store the step.
  std::decay_t<decltype(std::declval<stage_world&>().brain())> brain;
  const nlohmann::json& info;
};

// False means that the code is not the lobby's or that there is no stage; each code found in one
// of the two tables gives true, even when answering it ended the tutorial.
bool util_tuto::state_change(int in_type, const nlohmann::json& in_additional_info, stage_world* in_stage) {
  if (!in_stage) return false;
  // The menu a pointing code names, and whether it sits in the bottom row.
  struct menu_code {
    int code;
    unsigned menu;
  };
  // To point at another menu, add a row here; a code listed here never reaches the handler table.
  static constexpr menu_code MENU_CODES[] = {
      {tutorial_enum::STATE_FIND_GACHA_MENU, menu_enum::TYPE_GACHA},
      {tutorial_enum::STATE_FIND_PET_MENU, menu_enum::TYPE_PET},
      {tutorial_enum::STATE_FIND_HERO_MENU, menu_enum::TYPE_HERO},
      {tutorial_enum::STATE_FIND_SKILL_MENU, menu_enum::TYPE_SKILL},
      {tutorial_enum::STATE_FIND_ARTIFACT_MENU, menu_enum::TYPE_ARTIFACT},
      {tutorial_enum::STATE_FIND_REWARD_BOX_BTN, menu_enum::TYPE_REWARD_BOX},
      {tutorial_enum::STATE_FIND_REBIRTH_MENU, menu_enum::TYPE_REBIRTH},
      {tutorial_enum::STATE_FIND_DRAGON_STONE_MENU, menu_enum::TYPE_DRAGON},
      {tutorial_enum::STATE_FIND_TRIAL_MENU, menu_enum::TYPE_TRIAL},
  };
  for (const auto& m : MENU_CODES)
    if (m.code == in_type) return point_menu(*in_stage, m.menu);
  const auto& table = handlers();
  auto it = table.find(in_type);
  if (it == table.end()) return false;
  const step q{*in_stage, in_stage->character_scene(), in_stage->deco_mid_scene(), in_stage->brain(),
               in_additional_info};
  return it->second(*this, q);
}

// The lobby's answer to each tutorial state code; a code not listed is not the lobby's.
const std::unordered_map<int, util_tuto::handler>& util_tuto::handlers() {
  // Built once on first use and shared by all util_tuto objects, so the handlers capture nothing
  // and get the object and the step as arguments.
  static const std::unordered_map<int, handler> table = [] {
    std::unordered_map<int, handler> t;
    t[tutorial_enum::STATE_INTRO_INIT] = [](util_tuto&, const step& q) {
      if (q.cs) q.cs->reset_for_intro_type1();
      q.stage.hide_ui();
      if (q.mid) {
        // Duration 0 hides without the fade that the later codes ask for with ZEVI_FADE_SEC.
        q.mid->hide_zevi(0);
        q.mid->hide_sleep();
      }
      next_step(10);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_APPEAR] = [](util_tuto&, const step&) {
      lift_curtain();
      sound::sound_manager::getInstance().play_bgm(sound::sound_enum::BGM_INGAME, sound::sound_enum::BGM_VOLUMN_INGAME);
      next_step(2000);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_CHARACTER_WALK] = [](util_tuto&, const step& q) {
      // No next_step here: the brain state calls it when the heroine arrives, so the walk's length
      // sets the pace. The other two codes that start a brain state work the same way.
      if (q.brain) q.brain->change_state(world_enum::STATE_INTRO_MOVE);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_ZEVI_SHOW] = [](util_tuto&, const step& q) {
      if (q.mid) q.mid->show_zevi(ZEVI_FADE_SEC);
      // This wait is separate from ZEVI_FADE_SEC; if the fade is made longer, the delay has to
      // grow too, or the next step begins during the fade.
      next_step(700);
      return true;
    };
    t[tutorial_enum::STATE_FIND_ZEVI] = [](util_tuto& self, const step& q) { return self.point_zevi(q.stage); };
    t[tutorial_enum::STATE_FIND_HERO] = [](util_tuto&, const step& q) { return point_unit(q.stage.hero()); };
    t[tutorial_enum::STATE_FIND_PET] = [](util_tuto&, const step& q) {
      return point_unit(pet_of(q.stage, index_of(q.info)));
    };
    t[tutorial_enum::STATE_USE_SKILL_PET] = [](util_tuto&, const step& q) {
      auto pet = pet_of(q.stage, index_of(q.info));
      // A pet that is missing and one that cannot play its skill animation both end the tutorial.
      if (!pet || !pet->ani_skill_tuto()) return end_tuto();
      return true;
    };
    t[tutorial_enum::STATE_INTRO_ZEVI_HIDE] = [](util_tuto&, const step& q) {
      if (q.mid) q.mid->hide_zevi(ZEVI_FADE_SEC);
      next_step(700);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_INIT_2] = [](util_tuto&, const step& q) {
      if (q.cs) q.cs->reset_for_intro_type2();
      q.stage.hide_ui();
      next_step(10);
      return true;
    };
    t[tutorial_enum::STATE_HIDE_CURTAIN] = [](util_tuto&, const step&) {
      lift_curtain();
      // Each call switches to the other lobby tune, so the result depends on how often it was
      // called before; a second call here would switch back.
      stage_world::play_next_bgm();
      next_step(3000);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_DNESS_MOVE] = [](util_tuto&, const step& q) {
      if (q.brain) q.brain->change_state(world_enum::STATE_INTRO_DNESS_MOVE);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_REVIVAL] = [](util_tuto&, const step& q) {
      if (q.cs) q.cs->revival_for_intro();
      return true;
    };
    t[tutorial_enum::STATE_INTRO_RESET] = [](util_tuto& self, const step& q) {
      // Brings the characters back from the intro's arrangement before the controls return.
      if (q.cs) q.cs->reset();
      q.stage.show_ui(UI_SHOW_SEC);
      // The opening over, the next due tutorial can start without leaving the lobby.
      self.check_pending_ = self.timeout_->set_timeout(
          [s = &self] {
            // Cleared before the check, so code reached from a tutorial's start no longer sees a
            // pending one. The raw pointer to this object requires that the timer does not fire
            // after the object is gone.
            s->check_pending_ = false;
            s->check_tuto();
          },
          CHECK_TUTO_DELAY_MS);
      return true;
    };
    t[tutorial_enum::STATE_INTRO_PET_MOVE_BACK] = [](util_tuto&, const step& q) {
      if (q.brain) q.brain->change_state(world_enum::STATE_INTRO_PET_MOVE_BACK);
      return true;
    };
    t[tutorial_enum::STATE_FIND_START_BTN] = [](util_tuto& self, const step& q) {
      return self.point_start_btn(q.stage);
    };
    t[tutorial_enum::STATE_DRAGON_STONE_INIT] = [](util_tuto&, const step& q) {
      if (q.cs) q.cs->refresh_pos(-100);
      // The controls stay hidden until a later code, such as STATE_SHOW_UI, shows them again.
      q.stage.hide_ui();
      if (q.mid) q.mid->hide_zevi(0);
      next_step(10);
      return true;
    };
    t[tutorial_enum::STATE_DRAGON_STONE_APPEAR] = [](util_tuto&, const step&) {
      lift_curtain();
      stage_world::play_next_bgm();
      next_step(2000);
      return true;
    };
    t[tutorial_enum::STATE_SHOW_UI] = [](util_tuto&, const step& q) {
      q.stage.show_ui(UI_SHOW_SEC);
      return true;
    };
    t[tutorial_enum::STATE_CHANGE_DIMENSION] = [](util_tuto& self, const step& q) {
      return self.change_dimension(q.stage);
    };
    t[tutorial_enum::STATE_TRIAL_INTRO_SHOW_CHARACTER] = [](util_tuto&, const step& q) {
      // Undoes the hiding done in change_dimension; the tutorial is not moved on from here.
      if (q.cs) {
        q.cs->show();
        q.cs->ani_bright();
      }
      if (q.mid) {
        q.mid->show_zevi(0);
        q.mid->zevi_ani_bright();
      }
      return true;
    };
    t[tutorial_enum::STATE_SHOW_ONLOOKER] = [](util_tuto&, const step& q) {
      // The bottom decoration is fetched from the stage because step carries only the parts that
      // several handlers use.
      if (auto btm = q.stage.deco_btm_scene()) btm->show_onlooker(ONLOOKER_SHOW_SEC);
      return true;
    };
    t[tutorial_enum::STATE_HIDE_UI] = [](util_tuto&, const step& q) {
      q.stage.hide_ui();
      return true;
    };
    t[tutorial_enum::STATE_HIDE_ONLOOKER] = [](util_tuto&, const step& q) {
      if (auto btm = q.stage.deco_btm_scene()) btm->hide_onlooker();
      return true;
    };
    t[tutorial_enum::STATE_SHOW_CRYSTAL] = [](util_tuto&, const step& q) {
      if (auto deco = q.stage.deco_scene()) deco->show_crystal();
      return true;
    };
    return t;
  }();
  return table;
}

}  // namespace vesk::stages::world::tuto
