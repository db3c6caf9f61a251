/*
 * Keeps a row of unit slots in item_vec_, the hero's first, then the party's pets, then empty
 * slots, and passes battle state on to them. Modes and lock mode go to every slot, while skill
 * time, death and revival go to the one found by unit type and index. A party change only raises
 * is_party_changed_; the slots stay as they are until reset() rebuilds them. Lock mode also needs
 * the dark backdrop from init_img_dark(), whose touch ends it.
 */
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_item_empty.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
using logic::game::game_enum;
constexpr int CURRENT_STAGE_PARTY = -1;
constexpr double DARK_ALPHA = 0.5;
}  // namespace

character_info_abstract::character_info_abstract() = default;
character_info_abstract::~character_info_abstract() = default;

// Slots get a weak pointer because the bar owns them through item_vec_; a strong one back would
// form a cycle.
std::weak_ptr<character_info_abstract> character_info_abstract::weak_self() {
  return std::static_pointer_cast<character_info_abstract>(shared_from_this());
}

// Must run after construction, when virtual calls reach the derived kind and shared_from_this()
// works.
void character_info_abstract::construct() {
  init();
  add_event();
}

void character_info_abstract::init() { init_items(); }

// Indexes below 0 are skipped and the pets close up, with the empty slots behind them. A party of
// {5, -1, 7} puts pet 5 at start_x, pet 7 one step on and one empty slot two steps on. A null or
// empty party leaves the hero slot alone, without empty slots.
void character_info_abstract::init_items() {
  init_item_hero();
  const auto* party = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(CURRENT_STAGE_PARTY);
  if (!party || party->empty()) return;
  const bool enemy_stand = common_lib::stage::stage_manager::getInstance().current_camera_mode() ==
                           common_lib::stage::stage_camera_mode::enemy_stand;
  const float start_x = enemy_stand ? 0 : PET_START_X;
  int placed = 0;
  for (int32_t index : *party) {
    if (index < 0) continue;
    init_item_vec_internal(make_item_pet_exist(index), start_x + PET_STEP_X * static_cast<float>(placed), 0);
    // Counts even when no slot could be made for the pet, so its place stays blank instead of
    // shifting the others.
    ++placed;
  }
  init_item_pet_empty(static_cast<int>(party->size()) - placed, start_x + PET_STEP_X * static_cast<float>(placed),
                      PET_STEP_X);
}

bool character_info_abstract::init_item_pet_empty(int in_count, float in_start_x, float in_step_x) {
  if (in_count < 1) return false;
  for (int i = 0; i < in_count; ++i)
    init_item_vec_internal(character_info_item_empty::create(weak_self()),
                           in_start_x + in_step_x * static_cast<float>(i), 0);
  return true;
}

// Accepts null and refuses it, so callers can pass on what a factory returned. reset() comes last,
// when the slot has its position and its parent.
bool character_info_abstract::init_item_vec_internal(const item_ptr& in_item, float in_x, float in_y) {
  if (!in_item) return false;
  in_item->set_x(in_x);
  in_item->set_y(in_y);
  add_child(in_item);
  item_vec_.push_back(in_item);
  in_item->reset();
  return true;
}

// The result tells derived kinds whether to add their own listeners; false means they are
// registered already.
bool character_info_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  auto& hub = logic::game::game_manager::getInstance();
  listeners_.push_back(platform::listen(obj::pet::logic::pet_manager::getInstance(),
                                        obj::pet::logic::pet_manager::EVENT_REFRESH_PARTY,
                                        [this](const platform::common_event&) { is_party_changed_ = true; }));
  // The same event switches lock mode on and off, judged by is_lock_mode_, which set_lock_mode()
  // changes only when the backdrop exists.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_LEVEL_UP_LOCK,
                                        [this](const platform::common_event&) { set_lock_mode(!is_lock_mode_); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_TUTORIAL_START,
                                        [this](const platform::common_event&) { set_lock_mode(false); }));
  return true;
}

void character_info_abstract::remove_event() {
  listeners_.clear();
  // Lowered so that a later add_event() can register again.
  did_add_event_ = false;
}

void character_info_abstract::dispose_items() {
  for (auto& item : item_vec_) platform::dispose(item);
  item_vec_.clear();
}

// After a party change the slots are built anew and need no further reset, as
// init_item_vec_internal() has reset each one.
bool character_info_abstract::reset() {
  if (is_party_changed_) {
    is_party_changed_ = false;
    dispose_items();
    init_items();
    // New slots have not been told the bar's mode, so it is handed over without animation. Below 0
    // no mode has been chosen yet.
    if (mode_ >= 0)
      for (auto& item : item_vec_) item->set_mode(mode_, false);
    return true;
  }
  if (item_vec_.empty()) return false;
  for (auto& item : item_vec_) item->reset();
  return true;
}

bool character_info_abstract::set_mode(int in_mode) {
  if (in_mode < 0 || in_mode == mode_) return false;
  // Read before mode_ is overwritten: the first mode is applied at once, later changes are
  // animated.
  const bool animate = mode_ != MODE_NONE;
  mode_ = in_mode;
  for (auto& item : item_vec_) item->set_mode(in_mode, animate);
  return true;
}

bool character_info_abstract::set_remain_time(int in_unit_type, int in_unit_index, double in_seconds,
                                              bool in_is_using_skill) {
  // Remaining times are taken only in skill mode; in other modes the call is refused and the value
  // is not kept.
  if (mode_ != MODE_SKILL) return false;
  auto item = find_item(in_unit_type, in_unit_index);
  return item && item->set_skill_remain_time(in_seconds, in_is_using_skill);
}

bool character_info_abstract::set_dead(int in_unit_type, int in_unit_index) {
  auto item = find_item(in_unit_type, in_unit_index);
  return item && item->set_dead();
}

// The hp ratio is accepted but has no effect on the slot.
bool character_info_abstract::set_unit_revival(int in_unit_type, int in_unit_index, double /*in_hp_ratio*/) {
  auto item = find_item(in_unit_type, in_unit_index);
  return item && item->set_revival();
}

// For the hero type the index only has to be 0 or more, so hero with index 3 still finds the hero
// slot. Pets must match exactly.
character_info_abstract::item_ptr character_info_abstract::find_item(int in_unit_type, int in_unit_index) const {
  if (in_unit_index < 0) return nullptr;
  for (const auto& item : item_vec_) {
    if (item->unit_type() != in_unit_type) continue;
    if (in_unit_type == character_info_item_abstract::UNIT_TYPE_HERO || item->unit_index() == in_unit_index)
      return item;
  }
  return nullptr;
}

std::shared_ptr<platform::display_object> character_info_abstract::get_item(int in_unit_type, int in_unit_index) const {
  return find_item(in_unit_type, in_unit_index);
}

bool character_info_abstract::init_img_dark() {
  if (img_dark_) return false;
  img_dark_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img_dark_->set_color(0x000000);
  img_dark_->set_alpha(static_cast<float>(DARK_ALPHA));
  // Falls back to the static height while HEIGHT is not above 0, which would give the backdrop no
  // area.
  const double height = logic::enums::HEIGHT > 0 ? logic::enums::HEIGHT : logic::enums::STATIC_HEIGHT;
  img_dark_->set_local_size(static_cast<float>(logic::enums::WIDTH), static_cast<float>(height));
  // Cancels the bar's own offset: with the bar at (40, 500) the backdrop sits at (-40, -500), the
  // origin of the bar's parent. It is computed once, so a bar moved later carries the backdrop
  // along.
  img_dark_->set_position(-x(), -y());
  img_dark_->set_touchable(true);
  img_dark_->set_visible(false);
  // Index 0 puts it beneath the slots, which stay in reach while a touch beside them ends lock
  // mode.
  add_child_at(img_dark_, 0);
  dark_listener_ =
      platform::listen(*img_dark_, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        if (platform::get_touch(in_e, img_dark_.get(), platform::touch_phase::ended)) set_lock_mode(false);
      });
  return true;
}

bool character_info_abstract::set_lock_mode(bool in_on) {
  // Locking outside level-up mode shows a notice and asks for that mode by event; mode_ is not
  // written here. This happens even when the missing backdrop then makes the call return false.
  if (in_on && mode_ != MODE_LEVEL_UP) {
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::LEVEL_UP_MODE_SET));
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_SET_LEVEL_UP_MODE);
  }
  if (!img_dark_) return false;
  is_lock_mode_ = in_on;
  img_dark_->set_visible(in_on);
  for (auto& item : item_vec_) item->set_lock_mode(in_on);
  return true;
}

void character_info_abstract::set_visible_ui(bool in_visible) {
  if (in_visible)
    show(TWEEN_DURATION);
  else
    hide(0, TWEEN_DURATION);
}

// remove_event() is virtual, so the derived kind's listeners go too, before the slots they use are
// disposed. The backdrop's listener likewise goes before its image.
void character_info_abstract::dispose() {
  remove_event();
  dark_listener_.reset();
  img_dark_ = platform::dispose(img_dark_);
  dispose_items();
  mode_ = MODE_NONE;
  is_party_changed_ = false;
  is_lock_mode_ = false;
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
