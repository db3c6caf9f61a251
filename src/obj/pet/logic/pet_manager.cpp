/*
 * Gives the game one entry point for pets: growth, trading, parties, buffs, stats, popups and
 * events. Draws, star-ups, restores, buffs and stat building are passed on to the util_ members,
 * while levelling, reinforcement and trade are worked out here. Those three follow one path: open
 * a save transaction, check the pet, take the price, change the record, save and send an event. A
 * continuous or automatic level-up leaves the save and the event to its caller. Pet records come
 * from pet_info_manager and parties from the two party managers, so little state is held here, and
 * clear() puts it back.
 */
#include "obj/pet/logic/pet_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/util_lang.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_dungeon_parts.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/unit_level_up_data.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::pet::logic {

namespace {

using party_info::pet_party_info_manager;

constexpr int32_t SUMMON_DRAWS = 11;
constexpr int TUTORIAL_BATTLE = 1;
constexpr int TUTORIAL_BATTLE_2 = 31;

// Null for a negative index, and callers take null to mean the pet is not owned. get_data and
// get_star_origin read the table instead, so they also answer for pets the player lacks.
info::pet_info* owned(int32_t in_pet_index) {
  return in_pet_index < 0 ? nullptr : info::pet_info_manager::getInstance().get_item(in_pet_index);
}

int32_t current_stage() {
  return static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
}

auto& formulas() { return ::vesk::logic::formula::formula_manager::getInstance(); }
auto& wallet() { return ::vesk::logic::user::user_data::getInstance(); }
auto& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

void save_pets() { info::pet_info_manager::getInstance().save(); }

}  // namespace

pet_manager& pet_manager::getInstance() {
  static pet_manager instance;
  // The static makes the join happen once, on first use. The hook calls clear() on the same
  // instance, so references handed out earlier stay valid after a reset.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void pet_manager::clear() {
  temp_pick_type_ = -1;
  did_party_change_ = false;
  util_buff_.clear();
}

// ---- Draws and taking ----
bool pet_manager::pick_normal() { return util_pick_.pick_normal(); }
bool pet_manager::pick_premium() { return util_pick_.pick_premium(); }
bool pet_manager::pick_all() { return util_pick_.pick_all(); }
bool pet_manager::pick_normal_free() { return util_pick_.pick_normal_free(); }
bool pet_manager::pick_premium_free() { return util_pick_.pick_premium_free(); }
bool pet_manager::pick_choice(int32_t in_pet_index, int32_t in_pick_type) {
  return util_pick_.pick_choice(in_pet_index, in_pick_type);
}
bool pet_manager::take(int32_t in_pet_index, bool in_need_show_popup) {
  return util_pick_.take(in_pet_index, in_need_show_popup);
}
int32_t pet_manager::get_random_pet_index(int32_t in_pick_type) {
  return util_pick_.get_random_pet_index(in_pick_type);
}

// Lower end of the star range of a pick type; with get_star_max it gives 1 to 3 for normal and 4
// to 5 for premium and choice. An unlisted type gets 0 from both, so test for 0 before using the
// pair as a range.
int32_t pet_manager::get_star_min(int32_t in_pick_type) {
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_NORMAL:
      return 1;
    case pet_enum::PICK_TYPE_PREMIUM:
    case pet_enum::PICK_TYPE_CHOICE:
      return 4;
    default:
      return 0;
  }
}

int32_t pet_manager::get_star_max(int32_t in_pick_type) {
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_NORMAL:
      return 3;
    case pet_enum::PICK_TYPE_PREMIUM:
    case pet_enum::PICK_TYPE_CHOICE:
      return 5;
    default:
      return 0;
  }
}

// ---- Growth ----

double pet_manager::get_level_up_cost(int32_t in_pet_index) const {
  const auto* info = owned(in_pet_index);
  return info ? get_level_up_cost_using_info(info) : 0;
}

// 0 means there is no price: either no record or a pet at its top level. A screen must not show it
// as free, since level_up refuses both cases.
double pet_manager::get_level_up_cost_using_info(const info::pet_info* in_info) const {
  if (!in_info || in_info->is_lv_max()) return 0;
  return formulas().get_level_up_cost(in_info->level(), in_info->star());
}

void pet_manager::after_growth(int32_t in_pet_index, info::pet_info& in_info) const {
  in_info.refresh_stat(true, current_stage(), -1, 1);
  (void)in_pet_index;
}

// Raises the pet by one level. Payment comes before the record change, so a refusal leaves the
// level as it was; the balancing test setting skips the price altogether.
bool pet_manager::level_up(int32_t in_pet_index, bool in_is_continuity, bool in_need_show_notice) {
  // Each growth step stores its price and the pet in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto* info = owned(in_pet_index);
  if (!info || info->is_lv_max()) return false;
  if (!conf::is_balancing_test_auto_level_up()) {
    const double cost = formulas().get_level_up_cost(info->level(), info->star());
    // A price under 1 is treated as no valid price and refuses the step, rather than giving the
    // level away.
    if (cost < 1) return false;
    if (!wallet().sub_cost(0, cost, REASON_LEVEL_UP, in_is_continuity)) return false;
  }
  info->set_level(info->level() + 1);
  if (in_need_show_notice)
    show_result_notice(in_pet_index, ::vesk::logic::lang::lang_enum::LEVEL_UP_RESULT, info->level());
  // The battle portraits' level-up button rebuilds, counts and saves once it is done.
  if (in_is_continuity) return true;
  // From here the order is stats, mission, event, save, so listeners of the refresh event find the
  // new stats already built.
  after_growth(in_pet_index, *info);
  ::vesk::logic::services::missions().set_value(MISSION_PET_LEVEL_UP, info->level(), true);
  dispatch_refresh(in_pet_index);
  save_pets();
  return true;
}

// Buys several levels at once or none. The target must fit under lv_max in full: at level 98 of
// 100, a count of 3 gives 101 and is refused, not cut down to 2.
bool pet_manager::level_up_multi(int32_t in_pet_index, int32_t in_count) {
  common_lib::save_data::save_transaction transaction;
  auto* info = owned(in_pet_index);
  if (in_count < 1 || !info) return false;
  const int32_t target = info->level() + in_count;
  if (target > info->lv_max()) return false;
  double total = 0;
  // Each step is priced at the level it starts from. From level 10 with a count of 3, the prices
  // at 10, 11 and 12 are added and the pet ends at 13.
  for (int32_t l = info->level(); l < target; ++l) total += formulas().get_level_up_cost(l, info->star());
  if (total < 1) return false;
  if (!wallet().gold_sub(total, REASON_LEVEL_UP)) return false;
  // The whole sum was taken in one payment, so the target is set directly. The mission below gets
  // the level reached, 13 in that example, not the count of 3.
  info->set_level(target);
  after_growth(in_pet_index, *info);
  ::vesk::logic::services::missions().set_value(MISSION_PET_LEVEL_UP, target, true);
  dispatch_refresh(in_pet_index);
  save_pets();
  show_result_notice(in_pet_index, ::vesk::logic::lang::lang_enum::LEVEL_UP_RESULT, target);
  return true;
}

// Applies a plan worked out beforehand: its level and price are taken as given and not computed
// again here. A plan at or below the present level is refused, so an outdated one cannot lower the
// pet or charge for nothing.
bool pet_manager::level_up_auto(const unit::util::unit_level_up_data* in_data) {
  common_lib::save_data::save_transaction transaction;
  if (!in_data) return false;
  auto* info = owned(in_data->index());
  if (!info || info->is_lv_max() || in_data->lv() <= info->level()) return false;
  if (!wallet().gold_sub(in_data->cost(), REASON_LEVEL_UP)) return false;
  info->set_level(in_data->lv());
  info->refresh_stat(false, current_stage(), -1, 1);
  // The automatic level-up saves the pets and missions and sends its own refresh.
  ::vesk::logic::services::missions().set_value(MISSION_PET_LEVEL_UP, in_data->lv(), false);
  return true;
}

// Raises the reinforcement by one. During its tutorial the step costs nothing, and the tutorial
// moves on only after the pet is saved and the refresh sent.
bool pet_manager::reinforcement(int32_t in_pet_index) {
  common_lib::save_data::save_transaction transaction;
  auto* info = owned(in_pet_index);
  if (!info || info->is_reinforcement_lv_max()) return false;
  auto& tuto = ::vesk::logic::services::tutorial();
  // Read once and kept, so the free step and the later move to the next tutorial step rest on the
  // same answer, even if a call in between changes the tutorial's state.
  const bool in_tutorial = tuto.is_playing(TUTORIAL_REINFORCEMENT);
  if (!in_tutorial) {
    const double cost = formulas().get_reinforment_cost(info->reinforcement_lv(), info->star());
    if (cost < 1) return false;
    if (!wallet().sub_cost(3, cost, REASON_REINFORCEMENT, false)) return false;
  }
  info->set_reinforcement_lv(info->reinforcement_lv() + 1);
  after_growth(in_pet_index, *info);
  show_result_notice(in_pet_index, ::vesk::logic::lang::lang_enum::UNIT_REINFORCEMENT_RESULT, info->reinforcement_lv());
  save_pets();
  ::vesk::logic::services::missions().set_value(MISSION_PET_REINFORCEMENT, info->reinforcement_lv(), true);
  dispatch_refresh(in_pet_index);
  if (in_tutorial) tuto.next_step_if_playing(TUTORIAL_REINFORCEMENT, TUTORIAL_REINFORCEMENT);
  return true;
}

// The reinforcement twin of level_up_multi, with the same all-or-nothing rule. It has no tutorial
// exception, so each success is paid for.
bool pet_manager::reinforcement_multi(int32_t in_pet_index, int32_t in_count) {
  common_lib::save_data::save_transaction transaction;
  auto* info = owned(in_pet_index);
  if (in_count < 1 || !info) return false;
  const int32_t target = info->reinforcement_lv() + in_count;
  if (target > info->reinforcement_lv_max()) return false;
  double total = 0;
  for (int32_t l = info->reinforcement_lv(); l < target; ++l) total += formulas().get_reinforment_cost(l, info->star());
  if (total < 1) return false;
  if (!wallet().sub_cost(3, total, REASON_REINFORCEMENT, false)) return false;
  info->set_reinforcement_lv(target);
  after_growth(in_pet_index, *info);
  ::vesk::logic::services::missions().set_value(MISSION_PET_REINFORCEMENT, target, true);
  dispatch_refresh(in_pet_index);
  save_pets();
  show_result_notice(in_pet_index, ::vesk::logic::lang::lang_enum::UNIT_REINFORCEMENT_RESULT, target);
  return true;
}

bool pet_manager::star_add(int32_t in_pet_index) { return util_star_add_.star_add(in_pet_index); }
bool pet_manager::transcedence(int32_t in_pet_index) { return util_transcedence_.transcedence(in_pet_index); }
bool pet_manager::restore() { return util_restore_.restore(); }
bool pet_manager::rebirth_stone_restore(int32_t in_pet_index) {
  return util_restore_.rebirth_stone_restore(in_pet_index);
}

int32_t pet_manager::get_star_add_cost(int32_t in_star) { return util::util_star_add::get_cost(in_star); }

double pet_manager::get_transcedence_cost(int32_t in_transcedence_lv) {
  return util::util_transcedence::get_cost(in_transcedence_lv);
}

int32_t pet_manager::get_transcedence_card_count(int32_t in_transcedence_lv) {
  return util::util_transcedence::get_card_count(in_transcedence_lv);
}

bool pet_manager::is_enable_transcedence(double in_cost, int32_t in_card_count, const info::pet_info* in_info) const {
  return util_transcedence_.is_enable(in_cost, in_card_count, in_info);
}

// The std::any holds an nlohmann::json, so a reader has to any_cast to exactly that type; a cast
// to another type throws, or gives null in the pointer form. The key names must match what the
// popup reads.
std::any pet_manager::rebirth_stone_restore_arg(int32_t in_pet_index, bool in_is_help) {
  return nlohmann::json{{"pet_index", in_pet_index}, {"is_help", in_is_help}};
}

bool pet_manager::show_rebirth_stone_restore_popup(int32_t in_pet_index, bool in_is_help) {
  return popups().show(common_lib::popup::popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE,
                       rebirth_stone_restore_arg(in_pet_index, in_is_help));
}

// ---- Trade ----

bool pet_manager::trade(int32_t in_pet_index1, int32_t in_pet_index2) {
  // The price and both pets in one transaction.
  common_lib::save_data::save_transaction transaction;
  // The tests come first, the payment is the last thing that can refuse, and no setter runs before
  // it, so a refused trade changes neither pet.
  if (in_pet_index1 == in_pet_index2) return false;
  // Two different stars are tested: this line compares the table stars, and a later one needs a
  // current star of at least 5 on both pets. A pet of table star 3 raised to 5 therefore cannot be
  // traded for one of table star 4.
  if (!is_star_origin_range_same_using_pet_index(in_pet_index1, in_pet_index2)) return false;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable()) return false;
  auto* a = owned(in_pet_index1);
  auto* b = owned(in_pet_index2);
  if (!a || !b || a->star() < 5 || b->star() < 5) return false;
  if (::vesk::logic::services::shop().sub_cost_using_goods_type(GOODS_TRADE, REASON_TRADE) != SHOP_PAID) return false;
  // Growth changes hands; star, equipment, ring pets and the lock stay with each pet.
  const int32_t lv = a->level(), reinforcement = a->reinforcement_lv(), trans = a->transcedence_lv(),
                cards = a->card_count();
  // The first pet's four values were copied above because these setters overwrite them. With
  // levels 120 and 30, the first pet becomes 30 and the second takes 120 from the copy; reading
  // a->level() again at that point would give 30.
  a->set_transcedence_lv(b->transcedence_lv());
  a->set_level(b->level());
  a->set_reinforcement_lv(b->reinforcement_lv());
  a->set_card_count(b->card_count());
  b->set_transcedence_lv(trans);
  b->set_level(lv);
  b->set_reinforcement_lv(reinforcement);
  b->set_card_count(cards);
  // Marks both stat builds stale, so that the next refresh_stat does not reuse one made from the
  // levels before the swap.
  a->reset_did_refresh_stat();
  b->reset_did_refresh_stat();
  save_pets();
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  dispatch_event_with(EVENT_REFRESH_AFTER_TRADE);
  return true;
}

// Reads the table row and not the owned record, so raising a pet's star does not change the
// answer. -1 marks a missing row.
int32_t pet_manager::get_star_origin(int32_t in_pet_index) const {
  auto row = get_data(in_pet_index);
  return row ? row->star() : -1;
}

// Stars fall into two groups, 1 to 3 and 4 upwards: 1 and 3 match, 4 and 5 match, 3 and 4 do not.
// The first test also rejects the -1 from get_star_origin, so two missing rows never count as a
// match.
bool pet_manager::is_star_origin_range_same(int32_t in_src_star, int32_t in_dest_star) {
  if (in_src_star < 1 || in_dest_star < 1) return false;
  return (in_src_star <= 3) == (in_dest_star <= 3);
}

bool pet_manager::is_star_origin_range_same_using_pet_index(int32_t in_src, int32_t in_dest) const {
  return is_star_origin_range_same(get_star_origin(in_src), get_star_origin(in_dest));
}

// ---- Events ----

bool pet_manager::dispatch_refresh(int32_t in_pet_index) {
  // The event data is the bare pet index, while the free count and party events carry a json
  // object, so listeners must unpack each in its own form.
  dispatch_event(platform::common_event(EVENT_REFRESH, in_pet_index));
  return true;
}

bool pet_manager::dispatch_refresh_free_count(int32_t in_type, int32_t in_count) {
  dispatch_event(
      platform::common_event(EVENT_REFRESH_FREE_COUNT, nlohmann::json{{"type", in_type}, {"count", in_count}}));
  return true;
}

bool pet_manager::dispatch_refresh_party_count() {
  dispatch_event_with(EVENT_REFRESH_PARTY_COUNT);
  return true;
}

bool pet_manager::dispatch_refresh_party(int32_t in_dungeon_index, int32_t in_party_index) {
  dispatch_event(platform::common_event(
      EVENT_REFRESH_PARTY, nlohmann::json{{"dungeon_index", in_dungeon_index}, {"party_index", in_party_index}}));
  return true;
}

// ---- Table, texts and pictures ----

std::shared_ptr<data::pet_data> pet_manager::get_data(int32_t in_pet_index) const {
  if (in_pet_index < 0) return nullptr;
  return data::local_data::getInstance().get_data_using_index(in_pet_index);
}

std::string pet_manager::get_name(int32_t in_pet_index) const {
  auto row = get_data(in_pet_index);
  return row ? row->name() : std::string();
}

std::string pet_manager::get_pic_big(int32_t in_pet_index) const {
  auto row = get_data(in_pet_index);
  return row ? row->pic_big() : std::string();
}

std::string pet_manager::file_name(int32_t in_pet_index) const {
  auto row = get_data(in_pet_index);
  return row ? row->armature_name() : std::string();
}

std::shared_ptr<platform::texture> pet_manager::get_pic_tex(int32_t in_pet_index) const {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("pet", std::to_string(in_pet_index));
}

std::shared_ptr<platform::texture> pet_manager::get_pic_empty() const {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("pet", "empty");
}

std::shared_ptr<platform::texture> pet_manager::get_slot_tex() const {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("pet", "slot");
}

std::optional<data::pet_make_data> pet_manager::make_default_make_data(int32_t in_pet_index, bool in_is_for_ui) const {
  if (in_pet_index < 0) return std::nullopt;
  return data::pet_make_data(-1, in_pet_index, 1, 0, 0, 1, 1, 0, -1, -1, in_is_for_ui);
}

// ---- Popups ----

std::any pet_manager::manage_arg(int32_t in_member_change_pet_index, int32_t in_member_change_party_index) {
  return nlohmann::json{{"member_change_pet_index", in_member_change_pet_index},
                        {"member_change_party_index", in_member_change_party_index}};
}

bool pet_manager::show_manage(int32_t in_member_change_pet_index, int32_t in_member_change_party_index) {
  return popups().show(common_lib::popup::popup_enums::POPUP_PET_MANAGE,
                       manage_arg(in_member_change_pet_index, in_member_change_party_index));
}

bool pet_manager::show_manage_dungeon(int32_t in_dungeon_index) {
  // This popup is given the plain int32_t, not a json object as the manage and card popups are.
  return popups().show(common_lib::popup::popup_enums::POPUP_PET_MANAGE_DUNGEON, in_dungeon_index);
}

std::any pet_manager::card_arg(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index,
                               int32_t in_show_type) {
  // -1 asks for the current party and is resolved now, so the argument keeps that party even if
  // the current one changes later. A party index of 2 is passed on as 2.
  const int32_t party =
      in_party_index == -1 ? pet_party_info_manager::getInstance().current_party_index() : in_party_index;
  return nlohmann::json{{"pet_index", in_pet_index},
                        {"dungeon_index", in_dungeon_index},
                        {"party_index", party},
                        {"show_type", in_show_type}};
}

std::any pet_manager::card_brief_arg(int32_t in_pet_index, int32_t in_show_type,
                                     const std::vector<int32_t>& in_pet_index_vec) {
  return nlohmann::json{{"pet_index", in_pet_index}, {"show_type", in_show_type}, {"pet_index_vec", in_pet_index_vec}};
}

bool pet_manager::show_card(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index,
                            int32_t in_show_type) {
  if (in_pet_index < 0) return false;
  return popups().show(common_lib::popup::popup_enums::POPUP_PET_CARD,
                       card_arg(in_pet_index, in_dungeon_index, in_party_index, in_show_type));
}

bool pet_manager::show_card_brief(int32_t in_pet_index, int32_t in_show_type,
                                  const std::vector<int32_t>& in_pet_index_vec) {
  const auto call = card_brief_call(in_pet_index, in_show_type, in_pet_index_vec);
  return call && popups().show(call->kind, call->arg);
}

std::optional<common_lib::popup::popup_call> pet_manager::card_brief_call(
    int32_t in_pet_index, int32_t in_show_type, const std::vector<int32_t>& in_pet_index_vec) {
  if (in_pet_index < 0) return std::nullopt;
  return common_lib::popup::popup_call{common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF,
                                       card_brief_arg(in_pet_index, in_show_type, in_pet_index_vec)};
}

bool pet_manager::show_message(std::uint32_t in_text_key) const {
  return show_message_text(::vesk::logic::lang::lang_manager::getInstance().get_text(in_text_key));
}

bool pet_manager::show_message_text(const std::string& in_text) const {
  if (in_text.empty()) return false;
  using ui::popup::gpu::common_popup_btn_data;
  return popups().show_common_popup("", in_text, {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, {}, ""}});
}

void pet_manager::show_result_notice(int32_t in_pet_index, std::uint32_t in_text_key, int64_t in_value) const {
  namespace lu = ::vesk::logic::util;
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string number = ::vesk::logic::game::UserCurrency::thousandsSeperate(static_cast<double>(in_value));
  // The particle depends on the number itself, so it is chosen from in_value and not from the text
  // with separators.
  const std::string particle = lu::util_lang::str_name_sub_type2(lu::util_lang::get_name_sub_type_using_num(in_value));
  ::vesk::logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      lang.fill(lang.get_text(in_text_key), {get_name(in_pet_index), number, particle}), get_pic_big(in_pet_index),
      false);
}

// ---- Parties ----

std::vector<int32_t>* pet_manager::get_party_data_vec(int32_t in_dungeon_index) const {
  // Finds the party that fights in a dungeon in three steps: settle the dungeon, test whether the
  // lobby's party stands in, then look for the dungeon's own party. -1 means the stage being
  // played, and when that is not a dungeon the story dungeon is used.
  int32_t dungeon = in_dungeon_index;
  if (dungeon == -1) {
    dungeon = current_stage();
    if (!common_lib::stage::stage_manager::is_dungeon(dungeon))
      dungeon = common_lib::stage::stage_enum::ID_DUNGEON_STORY;
  }
  auto& records = joined_pet_dungeon_parts();
  auto& parties = pet_party_info_manager::getInstance();
  // A dungeon whose first stage the lobby's party fights (the first hunt, the first trial)
  // gives the current party there.
  if (common_lib::stage::stage_manager::party_rule(dungeon) ==
          common_lib::stage::stage_party_rule::lobby_party_on_first_stage &&
      records.get_current_stage(dungeon) < 2)
    return parties.get_party_data(-1);
  // A dungeon with no party of its own falls back on the lobby's current party. Under the
  // first-stage rule, stage 1 has already returned above, and stage 2 is the first to get here.
  if (auto* own = records.get_party_data(dungeon)) return own;
  return parties.get_party_data(-1);
}

// The lobby's party is asked first, so a pet that is both there and in a dungeon's party is
// reported under the story dungeon. The other parties are searched only after that.
int32_t pet_manager::find_party_dungeon(int32_t in_pet_index) const {
  if (in_pet_index < 0) return -1;
  if (pet_party_info_manager::getInstance().is_party(in_pet_index, -1))
    return common_lib::stage::stage_enum::ID_DUNGEON_STORY;
  return joined_pet_dungeon_parts().find_party_dungeon_all(in_pet_index);
}

// in_party_index matters only outside the dungeons; inside one, the dungeon's own party decides
// and the argument is ignored.
bool pet_manager::check_is_party(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index) const {
  if (in_pet_index < 0 && in_dungeon_index < 0) return false;
  // Outside the dungeons (the main progression and the infinity dungeon among them) the lobby's
  // party fights.
  if (!common_lib::stage::stage_manager::is_dungeon(in_dungeon_index))
    return pet_party_info_manager::getInstance().is_party(in_pet_index, in_party_index);
  return joined_pet_dungeon_parts().is_party(in_dungeon_index, in_pet_index);
}

// -1 for a pet not owned. The party test comes first, so a pet that is in a party and on an
// expedition reports STATE_PARTY; with in_is_check_party false the same pet reports
// STATE_EXPEDITION.
int32_t pet_manager::get_state(int32_t in_pet_index, bool in_is_check_party) const {
  if (!owned(in_pet_index)) return -1;
  auto& rules = joined_pet_dungeon_parts();
  if (in_is_check_party &&
      (pet_party_info_manager::getInstance().is_party(in_pet_index, -1) || rules.is_party_dungeon(in_pet_index)))
    return pet_enum::STATE_PARTY;
  if (rules.is_party_expedition(in_pet_index)) return pet_enum::STATE_EXPEDITION;
  return pet_enum::STATE_IDLE;
}

int32_t pet_manager::get_state_using_dungeon_index(int32_t in_pet_index, int32_t in_dungeon_index) const {
  if (in_pet_index < 0) return -1;
  // Party membership counts just when the dungeon asked about is an expedition. For another
  // dungeon, being in a party is no obstacle and only an expedition marks the pet as taken.
  return get_state(in_pet_index, common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index));
}

// Frees a pet for the given dungeon, with the same split as get_state_using_dungeon_index: for an
// expedition it leaves the lobby and dungeon parties, for another dungeon it leaves its
// expedition. A pet whose expedition has already started stays where it is, and the caller gets
// false.
bool pet_manager::party_remove(int32_t in_dungeon_index, int32_t in_pet_index) {
  auto& rules = joined_pet_dungeon_parts();
  if (in_pet_index < 0 || rules.is_party_expedition_already_start(in_pet_index)) return false;
  if (common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index)) {
    pet_party_info_manager::getInstance().party_remove_all(in_pet_index);
    rules.party_remove_all(in_pet_index);
  } else {
    rules.party_remove_expedition(in_pet_index);
  }
  return true;
}

// Buffs and stats are rebuilt only when the changed party is the current one. The party event goes
// out in both cases, so screens showing another party can update too.
bool pet_manager::refresh_after_party_change(int32_t in_pet_index, int32_t in_party_index) {
  if (in_party_index < 0) return false;
  if (in_party_index == pet_party_info_manager::getInstance().current_party_index()) {
    const int32_t stage = current_stage();
    ::vesk::contents::equipment::api::battle_stats().refresh_global_buff(false, stage, true);
    ::vesk::logic::services::ring_pets().refresh_global_buff(false, -1, true);
    // in_need_dispatch is false, which leaves the stat event on the next line to report the
    // change. The equipment, ring pet and pet buffs are refreshed before that event, so a listener
    // that recomputes stats works with the new buffs.
    refresh_global_buff(false, stage, true);
    unit::unit_manager::getInstance().dispatch_refresh_stat(in_pet_index);
    did_party_change_ = true;
  }
  dispatch_refresh_party(-1, in_party_index);
  return true;
}

// Needs Irene in the fighting party with a current star of 5 or more, and Kai owned but outside
// that party. With both in the party, or with no party at all, the answer is false.
bool pet_manager::is_enable_kai_dual() const {
  const auto* party = get_party_data_vec(-1);
  if (!party || party->empty()) return false;
  const bool has_irene = std::find(party->begin(), party->end(), pet_enum::INDEX_IRENE) != party->end();
  const bool has_kai = std::find(party->begin(), party->end(), pet_enum::INDEX_KAI) != party->end();
  if (!has_irene || has_kai) return false;
  const auto* irene = owned(pet_enum::INDEX_IRENE);
  if (!irene || irene->star() < 5 || !owned(pet_enum::INDEX_KAI)) return false;
  // -1 means Kai is in no party, which passes. A party set for an expedition that is not running
  // passes as well; only a running one keeps Kai away.
  const int32_t kai_dungeon = find_party_dungeon(pet_enum::INDEX_KAI);
  if (kai_dungeon >= 0 && common_lib::stage::stage_manager::is_dungeon_expedition(kai_dungeon) &&
      joined_pet_dungeon_parts().is_playing_expedition(kai_dungeon))
    return false;
  return true;
}

// ---- Global buffs and stats ----

bool pet_manager::refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
  return util_buff_.refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
}

bool pet_manager::refresh_global_buff_enemy() { return util_buff_.refresh_global_buff_enemy(); }

bool pet_manager::refresh_global_buff_item(int32_t in_pet_index, int32_t in_team, int32_t in_star,
                                           int32_t in_dungeon_index, int32_t in_lv, int32_t in_reinforcement_lv) {
  return util_buff_.refresh_global_buff_item(in_pet_index, in_team, in_star, in_dungeon_index, in_lv,
                                             in_reinforcement_lv);
}

bool pet_manager::refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                               ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv,
                               int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv,
                               int32_t in_dungeon_index, int32_t in_team, bool in_tutorial_rule) const {
  // The owned record of the side (the opponent's copy for side 2) wears the set of the
  // dungeon.
  auto& infos = info::pet_info_manager::getInstance();
  // Side 2 is looked up in the enemy records, so one pet index can wear different equipment on
  // each side. With no record both pointers are null, and util_stat_ is still called with them.
  const auto* record = in_team == 2 ? infos.get_item_enemy(in_pet_index) : infos.get_item(in_pet_index);
  const auto* equipment = record ? record->get_equipment_info_using_dungeon_index(in_dungeon_index) : nullptr;
  const auto* ring_pet = record ? record->get_ring_pet_info_using_dungeon_index(in_dungeon_index) : nullptr;
  return util_stat_.refresh_stat(in_pet_index, in_stat, in_ability, in_lv, in_reinforcement_lv, in_star,
                                 in_transcedence_lv, equipment, ring_pet, in_dungeon_index, in_team, in_tutorial_rule);
}

bool pet_manager::refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                               ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv,
                               int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv,
                               const unit::info::unit_equipment_info* in_equipment,
                               const info::pet_equipment_ring_pet_info* in_ring_pet, int32_t in_dungeon_index,
                               int32_t in_team, bool in_tutorial_rule) const {
  return util_stat_.refresh_stat(in_pet_index, in_stat, in_ability, in_lv, in_reinforcement_lv, in_star,
                                 in_transcedence_lv, in_equipment, in_ring_pet, in_dungeon_index, in_team,
                                 in_tutorial_rule);
}

double pet_manager::get_dps(int32_t in_dungeon_index) const {
  const auto* party = get_party_data_vec(in_dungeon_index);
  if (!party || party->empty()) return 0;
  // The real figure, also while a battle tutorial fights at level 1: then a build left
  // by the tutorial is not reused and the real one is marked stale for the next build.
  auto& tuto = ::vesk::logic::services::tutorial();
  const bool tutorial_rule = tuto.is_playing(TUTORIAL_BATTLE) || tuto.is_playing(TUTORIAL_BATTLE_2);
  double sum = 0;
  for (int32_t pet : *party) {
    auto* info = owned(pet);
    if (!info) continue;
    if (tutorial_rule) info->reset_did_refresh_stat();
    info->refresh_stat(false, in_dungeon_index, -1, 1, false);
    if (tutorial_rule) info->reset_did_refresh_stat();
    if (info->stat()) sum += info->stat()->dps();
  }
  return sum;
}

// ---- Battle rules ----

int32_t pet_manager::random_index_for_summon() const {
  // Draws from the whole table and draws again when the pet is barred; after SUMMON_DRAWS misses
  // Ron is returned, so the loop cannot run on. A missing or empty table gives Ron at once, which
  // also keeps size() - 1 below from wrapping round.
  const auto all = data::local_data::getInstance().get_all_index_vec();
  if (!all || all->empty()) return pet_enum::INDEX_RON;
  for (int32_t draw = 0; draw < SUMMON_DRAWS; ++draw) {
    // With 40 rows, a draw of 0.73 gives 29.2 and so entry 29. The min below holds the entry at 39
    // should the draw come out as 1.
    const auto pick = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(all->size())));
    const int32_t index = (*all)[std::min(pick, all->size() - 1)];
    if (is_summon_enable(index)) return index;
  }
  return pet_enum::INDEX_RON;
}

// A list of barred pets: one newly added to the table can be summoned unless it is named here.
bool pet_manager::is_summon_enable(int32_t in_pet_index) {
  switch (in_pet_index) {
    case pet_enum::INDEX_MOMO:
    case pet_enum::INDEX_GOLDY:
    case pet_enum::INDEX_IRENE:
    case pet_enum::INDEX_AARON:
    case pet_enum::INDEX_GOLDY_GOLD:
      return false;
    default:
      return true;
  }
}

bool pet_manager::is_raccoon_type(int32_t in_pet_index) {
  return in_pet_index == pet_enum::INDEX_RACCOON || in_pet_index == pet_enum::INDEX_LION ||
         in_pet_index == pet_enum::INDEX_LIME || in_pet_index == pet_enum::INDEX_LAHM;
}

}  // namespace vesk::obj::pet::logic
