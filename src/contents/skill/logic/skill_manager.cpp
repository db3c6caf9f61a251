/*
 * Runs the life of a hero skill: buying or receiving it, raising its level, equipping it and
 * resetting it for a refund. Table rows give prices and limits, skill_info_manager keeps what is
 * learned and skill_set_info_manager what is equipped; the methods here check those, charge
 * user_data, change the stores and then send events and notices. Paths that charge the player open
 * a save_transaction first. The skill sets call back into refresh_global_buff, so an equip in the
 * set in use also rebuilds the buffs. Texts, buffs and monster skill stats are left to three
 * helper objects made in the constructor.
 */
#include "contents/skill/logic/skill_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/util/util_buff.h"
#include "contents/skill/logic/util/util_monster_skill.h"
#include "contents/skill/logic/util/util_str.h"
#include "logic/buy_condition/buy_condition_data.h"
#include "logic/buy_condition/buy_condition_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/util/skill_rules.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::skill::logic {

skill_manager& skill_manager::getInstance() {
  static skill_manager instance;
  return instance;
}

skill_manager::skill_manager()
    : util_str_(std::make_unique<util::util_str>()),
      util_buff_(std::make_unique<util::util_buff>()),
      util_monster_skill_(std::make_unique<util::util_monster_skill>()) {}

// Defined in this file, where the util headers make the helper types complete; unique_ptr needs
// that to delete them.
skill_manager::~skill_manager() = default;

std::shared_ptr<::vesk::obj::unit::skill_record::skill_data> skill_manager::get_data(int32_t in_skill_index) const {
  return ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_skill_index);
}

// Takes a row number of the hero skill table, not a skill index. The two are different keys:
// add_basic_skill starts from a row and reads the skill index out of it, while code that holds a
// skill index uses the lookup below. A negative row gives nullptr without asking the table.
std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data> skill_manager::get_skill_hero_data(
    int32_t in_row) const {
  if (in_row < 0) return nullptr;
  return ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().get_data_using_index(in_row);
}

std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data>
skill_manager::get_skill_hero_data_using_skill_index(int32_t in_skill_index) const {
  if (in_skill_index < 0) return nullptr;
  return ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().get_data_using_skill_index(
      in_skill_index);
}

bool skill_manager::is_dark_layer_visible_skill(int32_t in_skill_index) const {
  return obj::unit::util::skill_rules::darkens_field(in_skill_index);
}

bool skill_manager::is_active_skill(int32_t in_skill_index) const {
  // The temporary smart pointer lives until the end of this full expression, so the raw pointer
  // stays valid during the call. An unknown index passes null and gives false.
  return is_active_skill_using_data(get_data(in_skill_index).get());
}

bool skill_manager::is_active_skill_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data) const {
  return in_data && in_data->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_ACTIVE;
}

bool skill_manager::is_action_type_attack(int32_t in_skill_index) const {
  const auto row = get_data(in_skill_index);
  return row && row->action_type() == ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK;
}

// No record is looked up: every index except 45 and 113 answers true, even one that names no
// skill.
bool skill_manager::is_percent_ratio(int32_t in_skill_index) const {
  return in_skill_index != 45 && in_skill_index != 113;
}

bool skill_manager::is_revival_type(int32_t in_skill_index) const {
  return in_skill_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_REVIVAL) ||
         in_skill_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_REVIVAL_HERO);
}

bool skill_manager::is_not_enable_equip_dual(int32_t in_skill_index) const {
  return in_skill_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_SHIELD) ||
         in_skill_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_CLOCKING_ALL);
}

bool skill_manager::is_active_but_passive(int32_t in_skill_index, bool in_include_105) const {
  return obj::unit::util::skill_rules::is_active_but_passive(in_skill_index, in_include_105);
}

// Follows the skill row, its monster data and the monster's record in turn; a gap at any step
// means no ability. An ability table that exists but is empty counts as none too.
bool skill_manager::has_monster_skill_special_ability(int32_t in_skill_index) const {
  const auto row = get_data(in_skill_index);
  if (!row || !row->monster_data()) return false;
  const auto monster =
      obj::monster::logic::util::monster_manager::getInstance().get_data(row->monster_data()->monster_index());
  return monster && monster->special_ability_using_lv() && !monster->special_ability_using_lv()->empty();
}

int32_t skill_manager::get_target_side(int32_t in_target_type) const {
  return obj::unit::util::skill_rules::get_target_side(in_target_type);
}

int32_t skill_manager::get_pos_type(int32_t in_target_type) const {
  return obj::unit::util::skill_rules::get_pos_type(in_target_type);
}

uint32_t skill_manager::get_color(int32_t in_equip_type) const {
  return in_equip_type == ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL
             ? ::vesk::obj::unit::skill_record::skill_enum::TXT_COLOR_MONSTER_SKILL
             : ::vesk::obj::unit::skill_record::skill_enum::TXT_COLOR_SKILL;
}

// Only the monster slot has its own picture. Any other number, even one that names no slot, gets
// the common one.
std::string skill_manager::get_empty_img_path(int32_t in_slot) const {
  return conf::cdnurl() + "images/" +
         (in_slot == ::vesk::obj::unit::skill_record::skill_enum::SLOT_MONSTER_SKILL
              ? "overview_img/skill/empty_monster.png"
              : "overview_img/skill/empty.png");
}

bool skill_manager::is_set_index_pvp(int32_t in_set_index) const {
  return in_set_index == ::vesk::obj::unit::skill_record::skill_enum::SET_INDEX_PVP;
}

namespace {

using info::skill_info_manager;
using set_info::skill_set_info_manager;
using ::vesk::logic::services::registry;
using ::vesk::logic::user::user_data;

// Ids asked of the tutorial service. While one of these two plays, buy skips its conditions and
// price and accepts only the skill that belongs to that tutorial.
constexpr int TUTORIAL_SKILL = 10;
constexpr int TUTORIAL_MONSTER_SKILL = 11;
// Compared with a row's cost type to choose between the two reset goods in the shop.
constexpr int32_t PAY_TYPE_RUBY = 4;

double round_half_up(double in_value) { return ::vesk::logic::util::util::round(in_value); }

const std::string& text(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

}  // namespace

void skill_manager::notice(const char* in_key, const std::string& in_name) const {
  ::vesk::logic::notice::notice_manager::getInstance().show_notice(
      ::vesk::logic::lang::lang_manager::fill(text(in_key), {in_name}), false);
}

// The order of the checks decides which code the caller sees. A learned skill gives BUY_ALREADY
// even when its conditions are no longer met, and a missing material is reported before a price
// that cannot be paid.
int32_t skill_manager::buy(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row) {
  // The price, the materials and the skill in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (!in_row) return BUY_FAIL;
  const int32_t skill = in_row->skill_index();
  if (skill_info_manager::getInstance().get_info(skill)) return BUY_ALREADY;
  const auto record = get_data(skill);
  if (!record) return BUY_FAIL;
  auto& tutorial = ::vesk::logic::services::tutorial();
  const bool in_skill_tutorial = tutorial.is_playing(TUTORIAL_SKILL);
  const bool in_monster_tutorial = tutorial.is_playing(TUTORIAL_MONSTER_SKILL);
  // With a tutorial playing, conditions, material and price are all skipped, so the refusal
  // further down returns without anything having been charged.
  if (!in_skill_tutorial && !in_monster_tutorial) {
    std::vector<std::shared_ptr<::vesk::logic::buy_condition::buy_condition_data>> conditions;
    // The condition manager takes a vector of shared pointers, so new condition objects are built
    // from the row's entries.
    for (const auto& c : in_row->buy_condition_vec())
      conditions.push_back(std::make_shared<::vesk::logic::buy_condition::buy_condition_data>(c));
    if (!::vesk::logic::buy_condition::buy_condition_manager::getInstance().is_enough_condition_using_vec(&conditions))
      return BUY_CONDITION;
    const int32_t material = in_row->need_material_type();
    const int32_t material_count = in_row->need_material_count();
    // The material is counted before the price is taken, so a plain shortage ends here with the
    // player's money untouched.
    if (!has_enough_material(material, material_count)) return BUY_MATERIAL_SHORT;
    if (!user_data::getInstance().sub_cost(in_row->cost_type(), in_row->cost(), "skill buy", false))
      return BUY_COST_SHORT;
    if (!sub_material(material, material_count)) return BUY_MATERIAL_SHORT;
  }
  // During the skill tutorials only the tutorial's own skill may be bought (for free).
  if ((in_skill_tutorial &&
       skill != static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_FOR_TUTO)) ||
      (in_monster_tutorial &&
       skill != static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_FOR_TUTO_MONSTER_SKILL))) {
    tutorial.end();
    return BUY_FAIL;
  }
  // The skill is added before the event, the notice and the tutorial step, so whoever reacts to
  // them finds it learned.
  if (!skill_info_manager::getInstance().add_item(skill, true, true)) return BUY_FAIL;
  dispatch_event_with(EVENT_TAKE_SKILL, nlohmann::json{{"index", skill}});
  notice("SKILL_BUY", record->name());
  tutorial.next_step_if_playing(TUTORIAL_SKILL, TUTORIAL_MONSTER_SKILL);
  return BUY_OK;
}

// The free way to a skill, with no price, condition or material. For a skill already learned it
// returns false before add_item, so the existing record is left alone and no second event is sent.
bool skill_manager::take(int32_t in_skill_index) {
  if (in_skill_index < 0 || skill_info_manager::getInstance().get_info(in_skill_index) || !get_data(in_skill_index))
    return false;
  if (!skill_info_manager::getInstance().add_item(in_skill_index, true, true)) return false;
  dispatch_event_with(EVENT_TAKE_SKILL, nlohmann::json{{"index", in_skill_index}});
  return true;
}

bool skill_manager::add_basic_skill() {
  const auto* hero = obj::hero::logic::hero_manager::getInstance().get_data();
  if (!hero) return false;
  const auto row = get_skill_hero_data(hero->basic_skill());
  // take refuses a skill that is already learned, so a second call stops here and does not
  // overwrite what the player has put in SLOT_1 since.
  if (!row || !take(row->skill_index())) return false;
  // The three flags save the hero but send no equip event and no notice; take has already sent its
  // own event.
  return set_equip(::vesk::obj::unit::skill_record::skill_enum::SLOT_1, row->skill_index(), -1, true, false, false);
}

// A negative material index or a count below 1 means nothing is needed. sub_material reads these
// values the same way, so a row without a material passes both.
bool skill_manager::has_enough_material(int32_t in_material_index, int32_t in_count) const {
  if (conf::is_test() || in_material_index < 0 || in_count < 1) return true;
  return ::vesk::logic::services::materials().get_count(in_material_index) >= in_count;
}

bool skill_manager::sub_material(int32_t in_material_index, int32_t in_count) const {
  if (in_material_index < 0 || in_count < 1) return true;
  return ::vesk::logic::services::materials().use_item(in_material_index, in_count);
}

// The price of going from the present level to the next. With cost 100, cost_inc 50 and level 2 it
// is 100 + 50 * 2 = 200. Missing input gives 0, which level_up takes as a refusal.
double skill_manager::get_level_up_cost(
    const info::skill_info* in_info,
    const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row) const {
  if (!in_info || !in_row) return 0;
  return round_half_up(in_row->cost() + in_row->cost_inc() * in_info->level());
}

// The count grows as the price does: a need of 3 with an increment of 2 gives 3 + 2 * 4 = 11 at
// level 4. Rounding comes before the cast, which alone would cut a fraction off.
int32_t skill_manager::get_need_material_count(
    const info::skill_info* in_info,
    const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row) const {
  if (!in_info || !in_row || !in_row->need_material()) return 0;
  return static_cast<int32_t>(
      round_half_up(in_row->need_material_count() + in_row->need_material_count_inc() * in_info->level()));
}

// Adds up the table prices from the purchase to the present level, as the base of a refund. The
// raise to level n is priced at level n - 1, hence the (level - 1). With cost 100, cost_inc 50 and
// level 3 the sum is 100 + 150 + 200 = 450. The formula must stay in step with get_level_up_cost,
// or refunds drift away from the prices charged.
double skill_manager::get_all_cost(const info::skill_info* in_info) const {
  if (!in_info) return 0;
  const auto row = get_skill_hero_data_using_skill_index(in_info->index());
  if (!row) return 0;
  double total = row->cost();
  for (int32_t level = 2; level <= in_info->level(); ++level)
    total += round_half_up(row->cost() + row->cost_inc() * (level - 1));
  return total;
}

// The same walk for materials: a need of 3 with an increment of 2 gives 3 + 5 + 7 = 15 at level 3.
// The result carries the type and the total in one object; nullptr means there is nothing to hand
// back.
std::shared_ptr<::vesk::logic::buy_condition::buy_condition_data> skill_manager::get_all_material_info(
    const info::skill_info* in_info) const {
  if (!in_info) return nullptr;
  const auto row = get_skill_hero_data_using_skill_index(in_info->index());
  if (!row || !row->need_material()) return nullptr;
  int32_t total = row->need_material_count();
  for (int32_t level = 2; level <= in_info->level(); ++level)
    total +=
        static_cast<int32_t>(round_half_up(row->need_material_count() + row->need_material_count_inc() * (level - 1)));
  return std::make_shared<::vesk::logic::buy_condition::buy_condition_data>(row->need_material_type(), total);
}

bool skill_manager::level_up(int32_t in_skill_index) {
  if (in_skill_index < 0) return false;
  auto& skills = skill_info_manager::getInstance();
  const auto learned = skills.get_info(in_skill_index);
  const auto row = get_skill_hero_data_using_skill_index(in_skill_index);
  if (!learned || !row) return false;
  // The shield takes its cap from a constant and not from its row. check_exception compares with
  // the same constant, so the two have to change together.
  const int32_t cap = in_skill_index == static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_SHIELD)
                          ? ::vesk::obj::unit::skill_record::skill_enum::MAX_LEVEL_SHIELD
                          : row->max_level();
  if (learned->level() >= cap) return false;
  // Price and material count are worked out while the record still has its old level; after the
  // raise the same calls would give the figures for the following one.
  const double price = get_level_up_cost(learned.get(), row.get());
  // A price of 0 counts as not raisable, not as a free raise.
  if (price == 0) return false;
  const int32_t materials = get_need_material_count(learned.get(), row.get());
  if (materials > 0 && !has_enough_material(row->need_material_type(), materials)) return false;
  // The price, the materials and the level are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (!user_data::getInstance().sub_cost(row->cost_type(), price, "skill_level_up", false)) return false;
  if (materials > 0 && !::vesk::logic::services::materials().use_item(row->need_material_type(), materials))
    return false;
  if (!learned->level_up()) return false;
  // The new level is saved and the buffs are rebuilt before the event goes out, so a listener that
  // reads either of them sees the raised skill.
  skills.save();
  refresh_global_buff(false);
  dispatch_event_with(EVENT_REFRESH, in_skill_index);
  notice("SKILL_LEVELUP_RESULT_NOTICE", str_name(in_skill_index));
  return true;
}

bool skill_manager::reset(int32_t in_skill_index) {
  if (in_skill_index < 0) return false;
  const auto learned = skill_info_manager::getInstance().get_info(in_skill_index);
  return learned && reset_using_info(learned.get());
}

// The out values are written only on success, so a caller must not use them after false. Rows
// priced in PAY_TYPE_RUBY have their own reset goods; every other pay type shares GOODS_RESET.
bool skill_manager::get_skill_reset_shop_data(int32_t in_pay_type, int32_t& out_pay_type, double& out_price) const {
  const auto goods =
      ::vesk::logic::services::shop().get_item_data(in_pay_type == PAY_TYPE_RUBY ? GOODS_RESET_RUBY : GOODS_RESET);
  if (!goods) return false;
  out_pay_type = goods->pay_type;
  out_price = goods->price;
  return true;
}

// Fee and refund are separate amounts and may be of different pay types: the fee follows the shop
// goods, while the refund goes back in the row's own cost type.
bool skill_manager::reset_using_info(const info::skill_info* in_info) {
  if (!in_info) return false;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  const int32_t skill = in_info->index();
  const auto row = get_skill_hero_data_using_skill_index(skill);
  if (!row) return false;
  int32_t fee_type = -1;
  double fee = 0;
  if (!get_skill_reset_shop_data(row->cost_type(), fee_type, fee)) return false;
  // Refund and materials depend on the learned level, so both are worked out while the record
  // still exists. A refund below 1 refuses the reset before anything is taken.
  const double total = get_all_cost(in_info);
  if (total < 1) return false;
  const auto materials = get_all_material_info(in_info);
  // The removal is checked before the fee is taken: a record the learned store does not
  // hold would otherwise be paid for, unequipped and refunded materials, then refused.
  auto& store = skill_info_manager::getInstance();
  if (!store.get_info(skill)) return false;
  auto& wallet = user_data::getInstance();
  // The fee, the returned materials, the removal and the refund are stored in one
  // transaction.
  common_lib::save_data::save_transaction transaction;
  if (!wallet.sub_cost(fee_type, fee, "skill reset_out", false)) return false;
  // The sets let go of the skill before it leaves the learned store, so no slot is left naming a
  // skill the player no longer has.
  skill_set_info_manager::getInstance().unequip_all_using_skill_index(skill);
  if (materials) ::vesk::logic::services::materials().take_item(materials->type(), materials->count(), true);
  // in_info belongs to the store: nothing below reads it after the removal.
  if (!store.remove_item(skill)) return false;
  wallet.add_goods(row->cost_type(), total, "skill reset_in", true);
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // Unequipping may already have rebuilt the buffs, but at that point the skill was still learned,
  // so they are built again after the removal.
  refresh_global_buff(false);
  dispatch_event_with(EVENT_REFRESH, skill);
  notice("RESET_RESULT_NOTICE", str_name(skill));
  return true;
}

// Takes a learned skill back without a fee and pays its summed price as star stones. The sum needs
// the level, so it comes before the removal. A sum of 0, as for a skill without a table row, stops
// before anything changes.
bool skill_manager::restore(int32_t in_skill_index) {
  const auto learned = skill_info_manager::getInstance().get_info(in_skill_index);
  if (!learned) return false;
  const double total = get_all_cost(learned.get());
  if (total == 0) return false;
  skill_set_info_manager::getInstance().unequip_all_using_skill_index(in_skill_index);
  skill_info_manager::getInstance().remove_item(in_skill_index);
  user_data::getInstance().star_stone_add(total, "skill restore", true);
  ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      ::vesk::common_lib::popup::popup_enums::POPUP_HERO_SKILL_RESTORE, total);
  return true;
}

// Returns true when at least one skill was taken back. INDEX_CLOCKING_ALL goes at any level, the
// shield only when its level is above the cap; a shield exactly at the cap stays.
bool skill_manager::check_exception() {
  bool changed = restore(static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_CLOCKING_ALL));
  const int32_t shield = static_cast<int32_t>(::vesk::obj::unit::skill_record::skill_enum::INDEX_SHIELD);
  const auto learned = skill_info_manager::getInstance().get_info(shield);
  // restore stands to the left of || so that it runs even when changed is already true; the other
  // way round, short-circuiting would skip it.
  if (learned && learned->level() > ::vesk::obj::unit::skill_record::skill_enum::MAX_LEVEL_SHIELD)
    changed = restore(shield) || changed;
  return changed;
}

// Chooses a slot by the row's equip type and prefers an empty one. When all suitable slots are
// taken it still names one of them; -1 is kept for a skill without a row or with an equip type not
// listed here.
int32_t skill_manager::get_auto_slot(int32_t in_skill_index, int32_t in_set) const {
  const auto row = get_skill_hero_data_using_skill_index(in_skill_index);
  if (!row) return -1;
  const auto empty = [&](int32_t in_slot) { return get_equip_index(in_slot, in_set) < 0; };
  // With SLOT_1 taken and SLOT_2 free this gives SLOT_2; with both taken it goes back to SLOT_1.
  const auto normal = [&] {
    if (empty(::vesk::obj::unit::skill_record::skill_enum::SLOT_1))
      return ::vesk::obj::unit::skill_record::skill_enum::SLOT_1;
    if (empty(::vesk::obj::unit::skill_record::skill_enum::SLOT_2))
      return ::vesk::obj::unit::skill_record::skill_enum::SLOT_2;
    return ::vesk::obj::unit::skill_record::skill_enum::SLOT_1;
  };
  switch (row->equip_type()) {
    case ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_NORMAL:
      return normal();
    case ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE:
      // Until the passive slot is bought, a passive skill competes for the two ordinary slots.
      // Afterwards the passive slot is tried first, then SLOT_1 and SLOT_2, and a full set falls
      // back to the passive slot.
      if (!skill_info_manager::getInstance().has_passive_slot()) return normal();
      if (empty(::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE))
        return ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE;
      if (empty(::vesk::obj::unit::skill_record::skill_enum::SLOT_1))
        return ::vesk::obj::unit::skill_record::skill_enum::SLOT_1;
      if (empty(::vesk::obj::unit::skill_record::skill_enum::SLOT_2))
        return ::vesk::obj::unit::skill_record::skill_enum::SLOT_2;
      return ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE;
    case ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL:
      return ::vesk::obj::unit::skill_record::skill_enum::SLOT_MONSTER_SKILL;
    case ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE_ONLY:
      // Returned without asking whether the slot is owned: set_equip makes that test and tells the
      // player to buy it first.
      return ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE;
    default:
      return -1;
  }
}

// The value -1 has a different role in each argument: as the skill it empties in_slot, as the slot
// it asks get_auto_slot for one, and as the set it means the set in use.
bool skill_manager::set_equip(int32_t in_slot, int32_t in_skill_index, int32_t in_set, bool in_need_save,
                              bool in_need_dispatch, bool in_need_notice) {
  auto& sets = skill_set_info_manager::getInstance();
  int32_t removed = -1;
  if (in_skill_index == -1) {
    // Read before the slot is emptied; afterwards the event and the notice could no longer name
    // the skill.
    removed = get_equip_index(in_slot, in_set);
    if (!sets.unequip_skill_using_slot(in_set, in_slot)) return false;
  } else {
    const int32_t slot = in_slot == -1 ? get_auto_slot(in_skill_index, in_set) : in_slot;
    if (slot < 0) return false;
    // Tested on the final slot, so it covers an automatic choice as well as one made by the
    // caller.
    if (slot == ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE &&
        !skill_info_manager::getInstance().has_passive_slot()) {
      notice("SKILL_PASSIVE_SLOT_BUY_FIRST", "");
      return false;
    }
    if (in_set == ::vesk::obj::unit::skill_record::skill_enum::SET_INDEX_PVP) {
      const auto record = get_data(in_skill_index);
      // A skill without a record is refused together with the active ones, since its use type
      // cannot be checked.
      if (!record || record->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_ACTIVE) {
        notice("SKILL_PVP_ACTIVE", "");
        return false;
      }
    }
    if (!sets.equip_skill(in_set, slot, in_skill_index)) return false;
  }
  // in_need_save concerns the hero manager only. The sets have already asked for their own save,
  // because the calls above leave in_is_save at its default of true.
  if (in_need_save) obj::hero::logic::hero_manager::getInstance().save();
  if (in_need_dispatch)
    dispatch_event_with(EVENT_EQUIP_SKILL, nlohmann::json{{"prev_index", removed}, {"current_index", in_skill_index}});
  if (in_need_notice) {
    const bool is_equip = in_skill_index != -1;
    // Without a removed skill there is no name to show, so emptying a slot that held nothing stays
    // silent.
    if (is_equip || removed >= 0)
      ::vesk::logic::notice::notice_manager::getInstance().show_notice(
          ::vesk::logic::lang::lang_manager::fill(
              text("SKILL_EQUIP_NOTICE"),
              {str_name(is_equip ? in_skill_index : removed), text(is_equip ? "EQUIP2" : "UNEQUIP2")}),
          false);
  }
  return true;
}

int32_t skill_manager::get_equip_slot_index(int32_t in_skill_index, int32_t in_set) const {
  return skill_set_info_manager::getInstance().get_skill_slot_index(in_set, in_skill_index);
}

// The arguments change places here: the set manager takes the set first. Both are int32_t, so a
// mix-up would compile unnoticed.
int32_t skill_manager::get_equip_index(int32_t in_slot, int32_t in_set) const {
  return skill_set_info_manager::getInstance().get_skill_index(in_set, in_slot);
}

int32_t skill_manager::get_equip_index_enemy(int32_t in_slot) const {
  return skill_set_info_manager::getInstance().get_skill_index_enemy(-1, in_slot);
}

bool skill_manager::is_equipped(int32_t in_skill_index) const {
  return skill_set_info_manager::getInstance().is_equipped_skill(-1, in_skill_index);
}

// Returns false when the slot is already owned or the shop has no such goods. The price is fetched
// here only for the question; buy_passive_slot asks the shop again before it charges.
bool skill_manager::show_passive_slot_buy_popup() {
  if (skill_info_manager::getInstance().has_passive_slot()) return false;
  const auto goods = ::vesk::logic::services::shop().get_item_data(GOODS_PASSIVE_SLOT);
  if (!goods) return false;
  const std::string price = ::vesk::logic::services::shop().str_cost_in_text(goods->pay_type, goods->price);
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      text("CONFIRM"), ::vesk::logic::lang::lang_manager::fill(text("SKILL_PASSIVE_BUY"), {price}),
      [] { skill_manager::getInstance().buy_passive_slot(); }, true);
}

// Ownership and goods are tested again because time passes between the question and the answer. If
// the slot has been bought meanwhile, this returns before charging.
void skill_manager::buy_passive_slot() {
  common_lib::save_data::save_transaction transaction;
  auto& skills = skill_info_manager::getInstance();
  if (skills.has_passive_slot()) return;
  const auto goods = ::vesk::logic::services::shop().get_item_data(GOODS_PASSIVE_SLOT);
  if (!goods) return;
  if (!user_data::getInstance().sub_cost(goods->pay_type, goods->price, "skill passive slot buy", false)) return;
  // The flag is set only after the payment went through, and the event follows it, so listeners
  // already find the slot owned.
  skills.set_has_passive_slot(true, true);
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  dispatch_event_with(EVENT_BUY_PASSIVE_SLOT);
}

// Here -1 does not stand for the set in use: any negative index is refused.
bool skill_manager::show_home_pvp(int32_t in_set_index) {
  if (in_set_index < 0) return false;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      ::vesk::common_lib::popup::popup_enums::POPUP_SKILL_HOME_PVP, in_set_index);
}

// Changes nothing in the manager; the two numbers tell the listeners which unit is meant.
void skill_manager::dispatch_refresh_ingame(int32_t in_unit_type, int32_t in_unit_index) {
  dispatch_event_with(EVENT_REFRESH_INGAME, nlohmann::json{{"unit_type", in_unit_type}, {"unit_index", in_unit_index}});
}

std::string skill_manager::str_name(int32_t in_skill_index) const {
  return util_str_ ? util_str_->str_name(in_skill_index) : std::string();
}

std::string skill_manager::str_desc_skill_hero(int32_t in_skill_index) const {
  return util_str_ ? util_str_->str_desc_skill_hero(in_skill_index) : std::string();
}

// Ratio, probability, cooltime and duration come from the caller and are not looked up here, so a
// text can be made for figures other than those of the learned level.
std::string skill_manager::str_desc(int32_t in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                                    double in_duration, int32_t in_target_type) const {
  return util_str_
             ? util_str_->str_desc(in_skill_index, in_ratio, in_probability, in_cooltime, in_duration, in_target_type)
             : std::string();
}

std::string skill_manager::str_desc_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data,
                                               double in_ratio, double in_probability, double in_cooltime,
                                               double in_duration, int32_t in_target_type) const {
  return util_str_ ? util_str_->str_desc_using_data(in_data, in_ratio, in_probability, in_cooltime, in_duration,
                                                    in_target_type)
                   : std::string();
}

std::string skill_manager::str_cooltime(double in_seconds) const {
  return util_str_ ? util_str_->str_cooltime(in_seconds) : std::string();
}

std::string skill_manager::str_target_type(int32_t in_target_type, int32_t in_target_team, int32_t in_use_type) const {
  return util_str_ ? util_str_->str_target_type(in_target_type, in_target_team, in_use_type) : std::string();
}

// The caller owns the returned stat and has to be ready for nullptr.
std::unique_ptr<obj::unit::stat::unit_stat> skill_manager::make_monster_skill_stat_using_data(
    const ::vesk::obj::unit::skill_record::skill_data* in_data, int32_t in_team, int32_t in_set_index) const {
  return util_monster_skill_ ? util_monster_skill_->make_monster_skill_stat_using_data(in_data, in_team, in_set_index)
                             : nullptr;
}

std::unique_ptr<obj::unit::stat::unit_stat> skill_manager::make_monster_skill_stat(int32_t in_skill_index,
                                                                                   int32_t in_team,
                                                                                   int32_t in_set_index) const {
  return util_monster_skill_ ? util_monster_skill_->make_monster_skill_stat(in_skill_index, in_team, in_set_index)
                             : nullptr;
}

bool skill_manager::is_monster_skill(int32_t in_skill_index) const {
  return util_monster_skill_ && util_monster_skill_->is_monster_skill(in_skill_index);
}

// Called by the set manager after changes to the set in use and by this class after a level-up or
// a reset. Callers change their data first and call this afterwards, so that the rebuild works on
// the new state.
bool skill_manager::refresh_global_buff(bool in_need_dispatch) {
  return util_buff_ && util_buff_->refresh_global_buff(in_need_dispatch);
}

bool skill_manager::refresh_global_buff_enemy() { return util_buff_ && util_buff_->refresh_global_buff_enemy(); }

}  // namespace vesk::contents::skill::logic
