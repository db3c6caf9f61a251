/*
 * Answers questions about equipment by chaining lookups across the table, inventory and loadout
 * singletons, and turns requests into popups or events. Most lookups start from one of three
 * integers that are easy to confuse: an inventory index finds an owned item, which gives an
 * equipment index and a base index, and the base index leads to the name, picture, symbol and set.
 * A missing link ends a chain with null, an empty string, -1 or 0, so callers test the result.
 * Apart from its rule objects and listeners, the only state is the remembered pick-card type,
 * which clear() puts back.
 */
#include "contents/equipment/logic/equipment_manager.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/info/unit_equipment_info.h"
#include "platform/core/reset_registry.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::equipment::logic {

using common_lib::image::image_manager;

namespace {
// The special armour bases with a set symbol, and the symbol's file.
const char* symbol_file(int32_t in_base_index) {
  switch (in_base_index) {
    case equipment_enum::BASE_INDEX_ARMOR_LAVA:
      return "lava.png";
    case equipment_enum::BASE_INDEX_ARMOR_DARK:
      return "dark_lord.png";
    case equipment_enum::BASE_INDEX_ARMOR_BLOOD:
      return "blood.png";
    case equipment_enum::BASE_INDEX_ARMOR_MARTIN:
      return "martin.png";
    case equipment_enum::BASE_INDEX_ARMOR_LENE:
      return "lene.png";
    case equipment_enum::BASE_INDEX_ARMOR_DRAGON:
      return "dragon.png";
    case equipment_enum::BASE_INDEX_ARMOR_WOOD:
      return "wood.png";
    case equipment_enum::BASE_INDEX_ARMOR_RICH:
      return "rich.png";
    case equipment_enum::BASE_INDEX_ARMOR_XMAS:
      return "xmas.png";
    case equipment_enum::BASE_INDEX_ARMOR_SLIME:
      return "slime.png";
    case equipment_enum::BASE_INDEX_ARMOR_RACCOON:
      return "raccoon.png";
    default:
      // Callers have to test for this before building a path;
      // get_symbol_armor_path_using_base_index turns it into an empty string.
      return nullptr;
  }
}
}  // namespace

equipment_manager& equipment_manager::getInstance() {
  static equipment_manager instance;
  // The hook is registered once, on the first call. The instance is declared first because the
  // lambda calls clear() on it.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<data::equipment_data> equipment_manager::get_data(int32_t in_equipment_index) const {
  return data::local_data::getInstance().get_data(in_equipment_index);
}

std::vector<std::shared_ptr<data::equipment_data>> equipment_manager::get_data_vec_using_base_index(
    int32_t in_base_index) const {
  auto list = data::local_data::getInstance().get_data_vec_using_base_index(in_base_index);
  // The vector is returned by value, so a caller may sort or trim it without changing the table's
  // own list. The records inside are still shared with the table.
  return list ? *list : std::vector<std::shared_ptr<data::equipment_data>>{};
}

std::shared_ptr<base_data::equipment_base_data> equipment_manager::get_base_data(int32_t in_base_index) const {
  return base_data::local_data::getInstance().get_data_using_index(in_base_index);
}

std::shared_ptr<base_data::equipment_base_data> equipment_manager::get_base_data_using_equipment_index(
    int32_t in_equipment_index) const {
  const auto record = get_data(in_equipment_index);
  // Two steps, item record and then base record, and either may be missing. Callers cannot tell
  // from the null which of the two was absent.
  return record ? get_base_data(record->base_index()) : nullptr;
}

std::string equipment_manager::get_name(int32_t in_equipment_index) const {
  const auto base = get_base_data_using_equipment_index(in_equipment_index);
  return base ? base->name() : std::string();
}

bool equipment_manager::is_set_index_pvp(int32_t in_set_index) {
  return in_set_index == static_cast<int32_t>(equipment_enum::SET_INDEX_PVP);
}

int32_t equipment_manager::get_dungeon_index_using_set_index(int32_t in_set_index) {
  // The inverse of get_set_index_using_dungeon_index. PVP is the single pair the two know, so a
  // round trip through any other index ends at -1 and loses the original value.
  return is_set_index_pvp(in_set_index) ? static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_PVP) : -1;
}

int32_t equipment_manager::get_set_index_using_dungeon_index(int32_t in_dungeon_index) {
  return in_dungeon_index == common_lib::stage::stage_enum::ID_DUNGEON_PVP
             ? static_cast<int32_t>(equipment_enum::SET_INDEX_PVP)
             : -1;
}

// The slot rules live with the unit slot holders, which check them on every equip.
bool equipment_manager::is_enable_equip_in_pvp(int in_equipment_index) {
  return ::vesk::obj::unit::info::unit_equipment_info::is_enable_in_pvp(in_equipment_index);
}

bool equipment_manager::is_wood_set(int32_t in_equipment_index) {
  // These are equipment indexes, whereas is_enable_stone and symbol_file compare base indexes.
  // Both are plain int32_t, so passing the wrong kind compiles and silently gives a wrong answer.
  switch (in_equipment_index) {
    case equipment_enum::INDEX_WEAPON_WOOD:
    case equipment_enum::INDEX_SHIELD_WOOD:
    case equipment_enum::INDEX_RING_WOOD:
    case equipment_enum::INDEX_ARMOR_WOOD:
      return true;
    default:
      return false;
  }
}

bool equipment_manager::is_enable_stone(int32_t in_base_index) {
  return in_base_index == static_cast<int32_t>(equipment_enum::BASE_INDEX_ARMOR_LAVA);
}

int32_t equipment_manager::convert_reset_type_to_shop_type(int32_t in_reset_type) {
  switch (in_reset_type) {
    case equipment_enum::RESET_TYPE_STAT_VALUE:
      return 66;
    case equipment_enum::RESET_TYPE_STAT_ALL:
      return 67;
    case equipment_enum::RESET_TYPE_SPECIAL:
      return 68;
    default:
      return -1;
  }
}

int equipment_manager::convert_part_to_type(int in_part) {
  return ::vesk::obj::unit::info::unit_equipment_info::part_type(in_part);
}

bool equipment_manager::is_enable_equip_unit_type(int in_unit_type, int in_equipment_unit_type) {
  return in_equipment_unit_type == -1 || in_equipment_unit_type == in_unit_type;
}

int32_t equipment_manager::get_equipment_index_using_inventory_index(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  return item ? item->equipment_index() : -1;
}

int32_t equipment_manager::get_equipment_base_index_using_inventory_index(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  // The -1 also matters to find_set_count, which passes it on as the base of a part whose item is
  // not found.
  return item ? item->base_index() : -1;
}

bool equipment_manager::is_equipped(int32_t in_inventory_index, bool in_is_check_all_hero, bool in_is_check_all_pet,
                                    int32_t in_set_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  // The item is tested first because the rule object receives a bare pointer; the local shared
  // pointer keeps the item alive for the length of the call.
  return item && equip_.is_equipped_using_info(item.get(), in_is_check_all_hero, in_is_check_all_pet, in_set_index);
}

std::shared_ptr<info::equipment_info> equipment_manager::get_equipped_info(int32_t in_part, int32_t in_unit_type,
                                                                           int32_t in_unit_index,
                                                                           int32_t in_dungeon_index) const {
  const int32_t index = equip_.get_equipped_inventory_index(in_part, in_unit_type, in_unit_index, in_dungeon_index);
  // A negative index means there is no worn item to look up, so the inventory is not asked. The
  // result can still be null when the inventory has no item under the index.
  return index < 0 ? nullptr : info::equipment_info_manager::getInstance().get_info_using_inventory_index(index);
}

std::string equipment_manager::set_name_using_equipment_index(int32_t in_equipment_index) const {
  const auto record = get_data(in_equipment_index);
  const auto base = record ? get_base_data(record->base_index()) : nullptr;
  // One test covers both records: base is null whenever record is, so record can be dereferenced
  // on the next line.
  if (!base) return {};
  return str_.str_name(base->name(), record->unit_type(), in_equipment_index);
}

std::shared_ptr<set_data::equipment_set_data> equipment_manager::get_set_data(int32_t in_set_index) const {
  return set_data::local_data::getInstance().get_data_using_index(in_set_index);
}

std::shared_ptr<set_data::equipment_set_data> equipment_manager::get_set_data_using_base_index(
    int32_t in_base_index) const {
  return set_data::local_data::getInstance().get_data_using_equipment_base_index(in_base_index);
}

int32_t equipment_manager::get_set_count(int32_t in_set_index) const {
  const auto set = get_set_data(in_set_index);
  if (!set || !obj::hero::logic::info::hero_info_manager::getInstance().info()) return 0;
  // Here -1 selects the loadout in use, and the same -1 goes to find_set_count below, so the
  // loadout tested is the one counted. Change both together.
  if (!set_info::equipment_set_info_manager::getInstance().get_info(-1)) return 0;
  return find_set_count(set.get(), -1);
}

int32_t equipment_manager::find_set_count(const set_data::equipment_set_data* in_set, int32_t in_set_index) const {
  if (!in_set) return 0;
  const auto& sets = set_info::equipment_set_info_manager::getInstance();
  const auto base = [&](uint32_t in_part) {
    // Goes from loadout part to inventory index to base index. Sets are matched by base, so the
    // particular item record worn in a part makes no difference.
    return get_equipment_base_index_using_inventory_index(sets.get_inventory_index(in_set_index, in_part));
  };
  // The arguments are positional and all of one type: weapon, shield, first ring, second ring,
  // armour. Swapping two of them would compile and compare pieces with the wrong members of the
  // set.
  return in_set->find_set_count(base(equipment_enum::PART_WEAPON), base(equipment_enum::PART_SHIELD),
                                base(equipment_enum::PART_RING), base(equipment_enum::PART_RING2),
                                base(equipment_enum::PART_ARMOR));
}

namespace {
// The equipment screens' popups take records the popup service's json cannot carry (the
// item itself), and the kinds other features build may still be stand-ins, which the
// service does not open: the openers go to the popup manager.
bool show_popup(unsigned in_kind, std::any in_arg) {
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
}
}  // namespace

bool equipment_manager::show_reinforcement_popup(const std::shared_ptr<info::equipment_info>& in_item) const {
  if (!in_item) return false;
  // The std::any holds a copy of the shared pointer, so the item stays alive as long as the
  // argument does. A reader must cast to exactly shared_ptr<equipment_info>; a raw pointer or a
  // shared pointer to const does not match.
  return show_popup(common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT, std::any(in_item));
}

bool equipment_manager::show_set_effect(int32_t in_equipment_index, int32_t in_set_index) const {
  // Only the equipment index is checked. A negative in_set_index has to pass, since -1 stands for
  // the loadout in use.
  if (in_equipment_index < 0) return false;
  return show_popup(common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT,
                    std::any(nlohmann::json{{"equipment_index", in_equipment_index}, {"set_index", in_set_index}}));
}

bool equipment_manager::show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) const {
  auto call = card_brief_call(in_equipment_index, in_type, in_grade_type);
  // The argument is moved, not copied, which is why call is not const. It must not be read after
  // this line.
  return show_popup(call.kind, std::move(call.arg));
}

common_lib::popup::popup_call equipment_manager::card_brief_call(int32_t in_equipment_index, int32_t in_type,
                                                                 int32_t in_grade_type) {
  // Unlike show_set_effect, this does not refuse a negative equipment index, because -1 asks for
  // the first card. The nested braces become a JSON object, each inner pair giving a key and its
  // value.
  return {common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
          std::any(nlohmann::json{
              {"equipment_index", in_equipment_index}, {"equipment_type", in_type}, {"grade_type", in_grade_type}})};
}

bool equipment_manager::show_card_brief_using_vec(const std::vector<int32_t>* in_equipment_indexes) const {
  if (!in_equipment_indexes || in_equipment_indexes->empty()) return false;
  // Dereferencing copies the whole list into the argument, so the caller's vector may change or go
  // away once this returns.
  return show_popup(common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC, std::any(*in_equipment_indexes));
}

bool equipment_manager::show_pick_multi_result(int32_t in_card_type, const nlohmann::json& in_result_vec) const {
  // The type is tested as well as the size: a JSON null or object is refused here, so result_vec
  // is an array with at least one entry.
  if (!in_result_vec.is_array() || in_result_vec.empty()) return false;
  return vesk::logic::services::popups().show(
      common_lib::popup::popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT,
      nlohmann::json{{"equipment_card_type", in_card_type}, {"result_vec", in_result_vec}});
}

bool equipment_manager::show_card_brief_album(int32_t in_album_index) const {
  if (in_album_index < 0) return false;
  // The argument is the bare integer, not an object with named keys as in the page popup below.
  return vesk::logic::services::popups().show(common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM,
                                              in_album_index);
}

bool equipment_manager::show_card_brief_album_with_arrow(int32_t in_page_index, int32_t in_equipment_index) const {
  // Only the page is checked; an equipment index of -1 is meaningful and passes through.
  if (in_page_index < 0) return false;
  return vesk::logic::services::popups().show(
      common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW,
      nlohmann::json{{"album_index", in_page_index}, {"equipment_index", in_equipment_index}});
}

std::shared_ptr<equipment_album_data::equipment_album_data> equipment_manager::get_album_data(
    int32_t in_page_index) const {
  return equipment_album_data::local_data::getInstance().get_data_using_index(in_page_index);
}

bool equipment_manager::take(const info::equipment_info* in_item, bool in_is_force, bool in_is_save) const {
  if (!in_item) return false;
  // in_is_save fills two neighbouring flags, and in_is_force comes last although this method takes
  // it first. All are bool, so a mix-up in the order would compile. A negative answer from
  // add_item counts as refused.
  return info::equipment_info_manager::getInstance().add_item(in_item, in_is_save, in_is_save, in_is_force) >= 0;
}

int32_t equipment_manager::get_add_max_count_cost() const {
  const int32_t capacity = info::equipment_info_manager::getInstance().max_count();
  if (capacity >= static_cast<int32_t>(equipment_enum::MAX_COUNT)) return -1;
  // Integer division counts whole steps above the default capacity. At the default, steps is 0 and
  // the price 200; two steps up, it is 200 + 200 * 2 = 600.
  const int32_t steps = (capacity - static_cast<int32_t>(equipment_enum::DEFAULT_MAX_COUNT)) /
                        static_cast<int32_t>(equipment_enum::ADD_MAX_COUNT);
  return static_cast<int32_t>(std::lround(200.0 + 200.0 * steps));
}

bool equipment_manager::add_max_count() {
  // The price is taken before the capacity grows, because it is worked out from the current
  // capacity and would be one step higher afterwards.
  const int32_t price = get_add_max_count_cost();
  // Also catches the -1 that get_add_max_count_cost gives at the limit, so a negative price never
  // reaches sub_cost.
  if (price < 1) return false;
  if (!vesk::logic::user::user_data::getInstance().sub_cost(equipment_enum::COST_TYPE_ADD_MAX_COUNT, price,
                                                            "equipment_inven_add_max_count")) {
    return false;
  }
  if (!info::equipment_info_manager::getInstance().add_max_count()) return false;
  (void)vesk::logic::services::popups().show_notice(
      vesk::logic::lang::lang_manager::getInstance().get_text_using_str("BUY_COMPLETE2"));
  // Sent last, so listeners hear of a purchase only after both the payment and the growth have
  // succeeded. The -1 fills the integer payload and names no item.
  dispatch_event(EVENT_BUY_ADD_MAX, -1);
  return true;
}

std::string equipment_manager::get_type_img_path(int32_t in_type) const {
  const char* name = nullptr;
  switch (in_type) {
    case equipment_enum::TYPE_WEAPON:
      name = "weapon";
      break;
    case equipment_enum::TYPE_SHIELD:
      name = "shield";
      break;
    case equipment_enum::TYPE_RING:
      name = "ring";
      break;
    case equipment_enum::TYPE_ARMOR:
      name = "armor";
      break;
    default:
      // Returning here keeps name from being null below; appending a null char pointer to a string
      // is undefined behaviour.
      return {};
  }
  // The sum has to grow from the left out of a string: TYPE_PATH and name are both char pointers
  // and cannot be added to each other. For a ring the path ends in
  // "overview_img/equipment/type/ring.png".
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + TYPE_PATH + name + ".png";
}

std::shared_ptr<platform::texture> equipment_manager::get_pic_bg_tex() const {
  return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_EQUIPMENT, "bg");
}

std::shared_ptr<platform::texture> equipment_manager::get_pic_tex(int32_t in_base_index) const {
  // Without this test -1 would be turned into the text "-1" and looked up as a region name.
  if (in_base_index < 0) return nullptr;
  return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_EQUIPMENT,
                                                             std::to_string(in_base_index));
}

std::shared_ptr<platform::texture> equipment_manager::get_pic_tex_using_equipment_index(
    int32_t in_equipment_index) const {
  const auto record = get_data(in_equipment_index);
  // The picture belongs to the base, so all equipment indexes that share a base show the same one.
  return record ? get_pic_tex(record->base_index()) : nullptr;
}

std::string equipment_manager::get_symbol_armor_path(int32_t in_equipment_index) const {
  auto record = get_data(in_equipment_index);
  return record ? get_symbol_armor_path_using_base_index(record->base_index()) : std::string();
}

std::string equipment_manager::get_symbol_armor_path_using_base_index(int32_t in_base_index) const {
  const char* file = symbol_file(in_base_index);
  // Must stay ahead of the concatenation, since file is null for a base without a symbol.
  if (!file) return {};
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + SYMBOL_PATH + file;
}

int32_t equipment_manager::grade_compare(int32_t in_left, int32_t in_right) {
  // Equality is settled before the range test, so two equal grades count as the same even when
  // both are out of range.
  if (in_left == in_right) return equipment_enum::GRADE_COMPARE_RESULT_SAME;
  const auto in_range = [](int32_t g) { return g >= 0 && g <= static_cast<int32_t>(equipment_enum::GRADE_SET); };
  if (in_range(in_left) && in_range(in_right))
    return in_left > in_right ? equipment_enum::GRADE_COMPARE_RESULT_LEFT_HIGH
                              : equipment_enum::GRADE_COMPARE_RESULT_RIGHT_HIGH;
  // Reached when at least one grade is outside 0-4. The result depends on the order of the
  // arguments: (0, 7) gives right higher, but (7, 0) falls through to same, as does (2, 7). Do not
  // derive one order from the other.
  if (in_left == static_cast<int32_t>(equipment_enum::GRADE_D)) return equipment_enum::GRADE_COMPARE_RESULT_RIGHT_HIGH;
  return equipment_enum::GRADE_COMPARE_RESULT_SAME;
}

// The dispatcher's answer is dropped, so true says that the event was sent, not that a listener
// handled it. The same goes for the other dispatch methods that end in true.
bool equipment_manager::dispatch_equip(int32_t in_part, int32_t in_inventory_index, bool in_is_equip,
                                       int32_t in_unit_type, int32_t in_unit_index) {
  (void)dispatch_event_with(EVENT_EQUIP,
                            equip_event{in_part, in_inventory_index, in_is_equip, in_unit_type, in_unit_index});
  return true;
}

bool equipment_manager::dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) {
  (void)dispatch_event_with(EVENT_TOUCH, touch_event{in_inventory_index, in_equip_state});
  return true;
}

bool equipment_manager::dispatch_touch_for_choice(int32_t in_equipment_index) {
  // False here means that no event was sent. Otherwise the payload is the bare index, not a record
  // as for "equip" and "touch".
  if (in_equipment_index < 0) return false;
  (void)dispatch_event_with(EVENT_TOUCH_FOR_CHOICE, in_equipment_index);
  return true;
}

bool equipment_manager::dispatch_refresh_free_count(int32_t in_type, int32_t in_count) {
  (void)dispatch_event_with(EVENT_REFRESH_FREE_COUNT, free_count_event{in_type, in_count});
  return true;
}

void equipment_manager::dispatch_pick_multi(int32_t in_card_type) { dispatch_event(EVENT_PICK_MULTI, in_card_type); }

bool equipment_manager::dispatch_show_overview(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return false;
  dispatch_event(EVENT_SHOW_OVERVIEW_IN_MODEL, in_equipment_index);
  return true;
}

void equipment_manager::dispatch_refresh_shop(int32_t in_type) { dispatch_event(EVENT_REFRESH_SHOP, in_type); }

void equipment_manager::dispatch_refresh_shop_after_get(int32_t in_type) {
  dispatch_event(EVENT_REFRESH_SHOP_AFTER_GET, in_type);
}

// Also runs on every process reset, through the hook joined in getInstance. Code that needs
// equipment events after a reset has to register its listeners again. The other rule objects, such
// as equip_ and pick_, are left as they are, so state added to one of them would outlive a reset
// unless it is cleared here too.
void equipment_manager::clear() {
  temp_pick_card_type_ = -1;
  buff_ = {};  // a process reset builds every dungeon's equipment buffs afresh
  remove_event_listeners();
}

}  // namespace vesk::contents::equipment::logic
