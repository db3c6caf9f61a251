/*
 * Fills the abstract bar with a hero slot and pet slots and ties them to the game's events:
 * refreshes update slot levels, mode events switch all slots, and a level-up-all event starts a
 * pass over them. For that pass on_level_up_all() collects the ready slots in level_up_all_vec_,
 * and step_level_up_all() takes one from the end per timer tick until the list is empty. Listeners
 * and timer callbacks hold a plain this, so dispose() has to end both.
 */
#include "stages/ingame_abstract/game_ui/character_info.h"

#include "common_lib/event/common_event.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/timeout_obj.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_item_hero.h"
#include "stages/ingame_abstract/game_ui/character_info_item_pet.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
using logic::game::game_enum;
constexpr int TUTORIAL_INTRO = 1;
constexpr int TUTORIAL_TRIAL_INTRO = 31;

// The mode a "change_character_info_btn_mode" carries, -1 when it carries none.
int mode_of(const platform::common_event& in_event) {
  // The pointer form of any_cast gives null for a different type instead of throwing, so
  // unexpected data ends in -1.
  const auto* record = in_event.get<common_lib::event::event_record>();
  if (!record) return -1;
  if (const auto* mode = std::any_cast<int>(&record->data)) return *mode;
  return -1;
}
}  // namespace

std::shared_ptr<character_info> character_info::create() {
  auto bar = platform::make_node<character_info>();
  // Kept out of the constructor because the slots need weak_self(), which works only once a shared
  // pointer owns the bar.
  bar->construct();
  return bar;
}

character_info::character_info() = default;
// Defined here since the header only forward-declares timeout_obj, and destroying the unique_ptr
// needs the complete type.
character_info::~character_info() = default;

void character_info::init() {
  character_info_abstract::init();
  timeout_obj_ = std::make_unique<logic::util::timeout_obj>();
}

bool character_info::init_item_hero() {
  return init_item_vec_internal(character_info_item_hero::create(weak_self()), 0, 0);
}

character_info::item_ptr character_info::make_item_pet_exist(int in_pet_index) {
  if (in_pet_index < 0) return nullptr;
  return character_info_item_pet::create(in_pet_index, weak_self());
}

// set_visible_ui(true) also arrives at this override, so it can't bring the bar up during these
// tutorials either.
bool character_info::show(double in_duration) {
  auto& tutorial = logic::services::tutorial();
  if (tutorial.is_playing(TUTORIAL_INTRO) || tutorial.is_playing(TUTORIAL_TRIAL_INTRO)) return false;
  return character_info_abstract::show(in_duration);
}

bool character_info::add_event() {
  // The base refuses a second registration, which keeps duplicates out of own_listeners_ as well.
  if (!character_info_abstract::add_event()) return false;
  auto& hub = logic::game::game_manager::getInstance();
  // Index 0 serves for the hero: find_item() ignores the index for that type but refuses one below
  // 0.
  own_listeners_.push_back(platform::listen(
      obj::hero::logic::hero_manager::getInstance(), obj::hero::logic::hero_manager::EVENT_REFRESH,
      [this](const platform::common_event&) { refresh_level_of(character_info_item_abstract::UNIT_TYPE_HERO, 0); }));
  own_listeners_.push_back(platform::listen(obj::pet::logic::pet_manager::getInstance(),
                                            obj::pet::logic::pet_manager::EVENT_REFRESH,
                                            [this](const platform::common_event& in_e) {
                                              // The event carries the pet index as an int32_t;
                                              // with anything else no slot is refreshed.
                                              if (const auto* index = std::any_cast<int32_t>(&in_e.object_))
                                                refresh_level_of(character_info_item_abstract::UNIT_TYPE_PET, *index);
                                            }));
  own_listeners_.push_back(platform::listen(hub, game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE,
                                            [this](const platform::common_event& in_e) {
                                              const int mode = mode_of(in_e);
                                              if (mode == MODE_SKILL || mode == MODE_LEVEL_UP) set_mode(mode);
                                            }));
  own_listeners_.push_back(platform::listen(hub, game_enum::EVENT_LEVEL_UP_ALL,
                                            [this](const platform::common_event&) { on_level_up_all(); }));
  own_listeners_.push_back(
      platform::listen(hub, game_enum::EVENT_LEVEL_UP_ALL_END, [this](const platform::common_event&) {
        for (auto& item : item_vec_) item->reset_level_up_continuity_count();
      }));
  own_listeners_.push_back(platform::listen(hub, game_enum::EVENT_LEVEL_REFRESH, [this](const platform::common_event&) {
    for (auto& item : item_vec_) item->refresh_level();
  }));
  return true;
}

void character_info::remove_event() {
  own_listeners_.clear();
  character_info_abstract::remove_event();
}

void character_info::refresh_level_of(int in_unit_type, int in_unit_index) {
  if (auto item = find_item(in_unit_type, in_unit_index)) item->refresh_level();
}

// With hero, pet A and pet B ready, three ticks level B, A and the hero, and a fourth finds the
// list empty and sends the completion event. If no slot is ready the timer still starts, so the
// completion event comes all the same. Readiness is checked once, here, and a request during a
// running pass is dropped.
void character_info::on_level_up_all() {
  if (!timeout_obj_ || !level_up_all_vec_.empty() || item_vec_.empty()) return;
  for (const auto& item : item_vec_)
    if (item->is_level_up_enable()) level_up_all_vec_.push_back(item);
  timeout_obj_->set_timeout([this] { step_level_up_all(); }, FRAME_MS);
}

void character_info::step_level_up_all() {
  if (level_up_all_vec_.empty()) {
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE, {}, FRAME_MS);
    return;
  }
  // Taken as a copy, since a reference would dangle after pop_back().
  const auto item = level_up_all_vec_.back();
  level_up_all_vec_.pop_back();
  item->level_up(false, true);
  timeout_obj_->set_timeout([this] { step_level_up_all(); }, FRAME_MS);
}

void character_info::dispose() {
  level_up_all_vec_.clear();
  // Cancels a pending tick before the slots are disposed. The listeners follow when the base
  // dispose() makes its virtual call to remove_event().
  if (timeout_obj_) timeout_obj_->clear_timeout();
  timeout_obj_.reset();
  character_info_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
