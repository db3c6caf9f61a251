/*
 * Holds the shop promotions and the login reward list in memory, and pays event rewards through
 * the reward manager and the equipment grants. A community event is finished once its id is stored
 * among the tutorial ids; check_event_complete stores it, and has_event and is_exist_event read
 * it. The reward sets come from event_reward_manager, while the other grants build their list on
 * the spot. The login list has to be opened by its reset before a push is accepted.
 */
#include "contents/event/logic/event_manager.h"

#include <any>
#include <cmath>
#include <ctime>

#include "common_lib/event/hub_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/event/api/event_events.h"
#include "contents/event/logic/event_enum.h"
#include "contents/event/logic/event_reward_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic {

using obj::reward::logic::reward_data;
using obj::reward::logic::reward_enum;
using obj::reward::logic::reward_manager;
using popup_enums = common_lib::popup::popup_enums;
using vesk::ui::popup::gpu::popup_manager;

namespace {
std::string text(unsigned in_key) { return vesk::logic::lang::lang_manager::getInstance().get_text(in_key); }

bool show_message(const std::string& in_msg) {
  return popup_manager::getInstance().show_common_popup(
      "", in_msg,
      {vesk::ui::popup::gpu::common_popup_btn_data{vesk::ui::popup::gpu::common_popup_btn_data::INDEX_CONFIRM, nullptr,
                                                   ""}});
}
}  // namespace

event_manager& event_manager::getInstance() {
  static event_manager instance;
  return instance;
}

// Drops the promotions only; the promotion state, login list and Christmas flags survive, unlike
// in clear().
void event_manager::reset() { promotions_.clear(); }

void event_manager::clear() {
  promotions_.clear();
  promotion_state_ = PROMOTION_STATE_NOT_SET;
  is_playing_event_special_package_ = false;
  login_rewards_.reset();
  did_show_xmas_ = did_show_xmas_ingame_ = false;
}

bool event_manager::push(const std::shared_ptr<event_data>& in_data) {
  if (!in_data) return false;
  // Duplicates are kept, but get_data returns the first match, so a later promotion of the same
  // goods type and kind stays hidden until the list is emptied.
  promotions_.push_back(in_data);
  return true;
}

std::shared_ptr<event_data> event_manager::get_data(uint32_t in_goods_type, uint32_t in_promotion_type) const {
  for (const auto& p : promotions_)
    if (p->goods_type() == in_goods_type && p->promotion_type() == in_promotion_type) return p;
  return nullptr;
}

bool event_manager::check_event_complete() {
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  const int32_t id = etc.deactivate_event_type();
  if (id == -1) return false;
  // The pending id is consumed before any check, so a second call after the same return finds -1
  // and grants nothing.
  etc.set_deactivate_event_type(-1);
  auto& tutorial = vesk::logic::services::tutorial();
  if (tutorial.is_exist(id)) return false;
  // The flag goes first: a reward that cannot be granted still counts as taken.
  (void)tutorial.push_data(id, true);
  const event_reward* set = event_reward_manager::getInstance().get_item(id);
  // An id without a reward set, such as 1102 on iOS, ends here with its flag already stored.
  if (!set || set->items().empty()) return false;
  // Rewards are taken one by one with their results ignored, so one that fails does not hold back
  // the rest.
  for (const auto& r : set->items()) (void)reward_manager::getInstance().take_using_data(r.get(), true, true);
  (void)common_lib::event::send_to(*this, api::REFRESH, id);
  (void)show_message(text(vesk::logic::lang::lang_enum::EVENT_REWARD_TAKE));
  return true;
}

// True while at least one event with a reward set is unflagged. On iOS 1102 has no set, so it
// cannot keep this true.
bool event_manager::has_event() const {
  auto& tutorial = vesk::logic::services::tutorial();
  for (const auto& [id, set] : event_reward_manager::getInstance().items())
    if (!tutorial.is_exist(id)) return true;
  return false;
}

// Looks at the "like" event alone: true until flag 1101 is stored, whatever the state of the
// others.
bool event_manager::is_exist_event() const {
  return !vesk::logic::services::tutorial().is_exist(event_enum::EVENT_LIKE);
}

bool event_manager::login_event_reward_reset() {
  // Replaces an earlier list with an empty one, so entries pushed before are discarded.
  login_rewards_.emplace();
  return true;
}

bool event_manager::login_event_reward_push(int32_t in_index, double in_value) {
  if (!login_rewards_) return false;
  int32_t type = -1;
  int32_t index = 0;
  switch (in_index) {
    case event_enum::LOGIN_REWARD_INDEX_RUBY:
      type = reward_enum::TYPE_STAR_STONE;
      break;
    case event_enum::LOGIN_REWARD_INDEX_GOLD:
      type = reward_enum::TYPE_GOLD;
      break;
    case event_enum::LOGIN_REWARD_INDEX_EQUIPMENT_CARD_WEAPON_PREMIUM:
    case event_enum::LOGIN_REWARD_INDEX_EQUIPMENT_CARD_SHIELD_PREMIUM:
    case event_enum::LOGIN_REWARD_INDEX_EQUIPMENT_CARD_RING_PREMIUM:
      type = reward_enum::TYPE_EQUIPMENT_CARD;
      // Shifts the premium login indexes 6, 7 and 8 to the card indexes 3, 4 and 5; a premium ring
      // card, 8, becomes 5, the index the "like" event also uses.
      index = in_index - 3;
      break;
    default:
      return false;
  }
  login_rewards_->push_back(std::make_shared<reward_data>(type, index, in_value, 1));
  return true;
}

// Puts all entries into one list so that they are granted by a single call. Nothing here remembers
// an earlier grant, so each call pays again and the caller must call once per confirmed event.
bool event_manager::take_star_items(bool in_with_choice_ticket) {
  auto& rewards = reward_manager::getInstance();
  reward_manager::reward_list list;
  (void)rewards.make_reward(reward_enum::TYPE_STAR_ADD_ITEM, 0, 10, &list);
  if (in_with_choice_ticket) (void)rewards.make_reward(reward_enum::TYPE_PET_FREE, 2, 1, &list);
  return rewards.take_using_event(&list, text(vesk::logic::lang::lang_enum::EVENT_REWARD_TAKE), true);
}

bool event_manager::boast_take() { return take_star_items(false); }
bool event_manager::photo_take() { return take_star_items(false); }
bool event_manager::photo_pick_take() { return take_star_items(true); }

bool event_manager::xmas_armor_add() {
  auto& grants = contents::equipment::api::inventory_grants();
  // Asked first because the forced add goes past a full inventory; a negative result from that add
  // means the armour was not added.
  if (!grants.can_add_item(event_enum::INDEX_ARMOR_XMAS)) return false;
  return grants.add_item_forced(event_enum::INDEX_ARMOR_XMAS) >= 0;
}

bool event_manager::xmas_armor_take() {
  // The event armour is added past a full inventory, then uploaded at once.
  if (!xmas_armor_add()) return false;
  (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // The armour is already in the inventory at this point, so the result tells only whether the
  // popup was shown.
  return show_message("성냥팔이 소녀의 갑옷을\n획득했습니다.");
}

bool event_manager::is_xmas_period(double in_date_time_ms) {
  // Rejects NaN, infinity and negative times before the cast, since converting a double that does
  // not fit an integer type is undefined.
  if (!std::isfinite(in_date_time_ms) || in_date_time_ms < 0) return false;
  const auto sec = static_cast<std::time_t>(in_date_time_ms / 1000);
  std::tm local{};
  if (!localtime_r(&sec, &local)) return false;
  // The date is taken in the device's time zone. tm_mon counts from 0, so 11 is December; 23
  // December 00:00 is inside and 26 December 00:00 is outside.
  return local.tm_mon == 11 && local.tm_mday >= 23 && local.tm_mday <= 25;
}

bool event_manager::show_xmas_notice(bool in_is_ingame) {
  // A reference to the flag of the place asked for, so the lobby and battle notices are each
  // counted separately.
  bool& did_show = in_is_ingame ? did_show_xmas_ingame_ : did_show_xmas_;
  if (did_show || !is_xmas_period(vesk::logic::game::game_manager::getInstance().current_date_time())) return false;
  // Set before the popup is requested, so a refused popup is not tried again this run. Outside the
  // period the flag stays untouched, and a later call can still show the notice.
  did_show = true;
  return popup_manager::getInstance().show(in_is_ingame ? popup_enums::POPUP_EVENT_XMAS_INGAME
                                                        : popup_enums::POPUP_EVENT_XMAS);
}

bool event_manager::show_event(int32_t in_tab) {
  // std::any gives its value back only as the exact type stored, so the popup must read the tab as
  // int; the openers with in_is_take store a bool.
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT, std::any(static_cast<int>(in_tab)));
}
bool event_manager::show_event_arrival(int32_t in_tab) {
  return popup_manager::getInstance().show_arrival(popup_enums::POPUP_EVENT, std::any(static_cast<int>(in_tab)));
}
bool event_manager::show_new_year(bool in_is_take) {
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT_NEW_YEAR, std::any(in_is_take));
}
bool event_manager::show_cafe_10000(bool in_is_take) {
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT_CAFE_10000, std::any(in_is_take));
}
bool event_manager::show_story(bool in_is_take) {
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT_STORY, std::any(in_is_take));
}
bool event_manager::show_art(bool in_is_take) {
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT_ART, std::any(in_is_take));
}
bool event_manager::show_top(bool in_is_take) {
  return popup_manager::getInstance().show(popup_enums::POPUP_EVENT_TOP, std::any(in_is_take));
}

}  // namespace vesk::contents::event::logic
