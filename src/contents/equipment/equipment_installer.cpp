/*
 * Connects the equipment feature to the rest of the program from two sides. Outward, adapter
 * structs without state of their own implement the service and api interfaces by forwarding to the
 * feature's singleton managers, and turn items and rows into plain indexes, small records, -1 or
 * an empty optional. install_providers puts one of each adapter into the registry under its
 * interface type. Inward, install hands the boot code the save groups, the saved data reset, the
 * table loaders and the enter-game steps, which run later. Two int32_t keys run through it all: an
 * inventory index names an owned item, an equipment index names a record of the tables.
 */
#include "contents/equipment/equipment_installer.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_draws.h"
#include "contents/equipment/api/equipment_grades.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/data/save_data_album.h"
#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/data/save_data_equipment.h"
#include "contents/equipment/logic/data/save_data_set.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/save_data_deck.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/logic/util/util_unit_stat.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_inventory.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/blacksmith_service.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/styling_service.h"
#include "obj/reward/logic/util/util_popup.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::equipment {

namespace {

namespace eq = ::vesk::contents::equipment::logic;

// The adapters compare in_team with this value alone, so every other team number reads the
// player's own side. For example get_owned_item(5, 2) looks item 5 up among the enemy's items,
// while get_owned_item(5, 0) and get_owned_item(5, 1) both look it up in the player's inventory.
constexpr int32_t TEAM_ENEMY = 2;

// What core, ui and the unit core read: pictures and owned items.
struct equipment : ::vesk::logic::services::equipment_service {
  // Looked up on each call instead of being kept in a member, here and in the adapters below.
  // Making an adapter therefore touches no manager, and install_providers can run without creating
  // one.
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_bg_tex() override { return manager().get_pic_bg_tex(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_tex(int32_t in_base_index) override {
    return manager().get_pic_tex(in_base_index);
  }
  std::string get_symbol_armor_path(int32_t in_equipment_index) override {
    return manager().get_symbol_armor_path(in_equipment_index);
  }
  // Copies the item's values out, so the caller gets a snapshot that doesn't follow later changes
  // of the item and can't be used to change it. After an equip, sale or reinforcement the caller
  // has to ask again.
  std::optional<owned_item> get_owned_item(int32_t in_inventory_index, int32_t in_team) override {
    const auto item = in_team == TEAM_ENEMY ? inventory().get_info_enemy_using_inventory_index(in_inventory_index)
                                            : inventory().get_info_using_inventory_index(in_inventory_index);
    if (!item) return std::nullopt;
    owned_item out;
    out.inventory_index = item->inventory_index();
    out.equipment_index = item->equipment_index();
    out.base_index = item->base_index();
    // The record and the base record are tested apart, because an item may lack either one. A
    // missing one leaves its field at the default of owned_item, and the item still counts as
    // owned: only an unknown inventory index gives nullopt.
    if (item->base_data()) out.base_type = item->base_data()->type();
    if (item->data()) out.equipment_unit_type = item->data()->unit_type();
    return out;
  }
  bool is_equipped(int32_t in_inventory_index, bool in_is_check_all_hero, bool in_is_check_all_pet,
                   int32_t in_set_index) override {
    return manager().is_equipped(in_inventory_index, in_is_check_all_hero, in_is_check_all_pet, in_set_index);
  }
};

// The stat builds of the units and the global buffs.
struct battle_stats : ::vesk::contents::equipment::api::equipment_battle_stats {
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) override {
    return manager().refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
  }
  bool refresh_global_buff_enemy() override { return manager().refresh_global_buff_enemy(); }
  bool refresh_global_buff_album_enemy() override { return manager().refresh_global_buff_album_enemy(); }
  // The hero's items are found through a set index, while get_unit_equipment_stat_sums is handed
  // the slots by its caller. The optional keeps "no sums" apart from a map that holds no stats;
  // the unit version has no such difference and answers an empty map for both.
  std::optional<std::map<int32_t, double>> get_hero_equipment_stat_sums(int32_t in_set_index,
                                                                        int32_t in_team) override {
    return eq::util::util_unit_stat::hero_stat_sums(in_set_index, in_team);
  }
  bool refresh_hero_equipment_ability(::vesk::logic::ability::ability_container* in_container, int32_t in_set_index,
                                      int32_t in_team) override {
    return eq::util::util_unit_stat::add_hero_abilities(in_container, in_set_index, in_team);
  }
  std::map<int32_t, double> get_unit_equipment_stat_sums(const ::vesk::obj::unit::info::unit_equipment_info* in_slots,
                                                         int32_t in_team) override {
    // stat_sums takes the slots by reference, so a null pointer has to stop here; a unit without
    // slots simply adds no stats.
    if (!in_slots) return {};
    return eq::util::util_unit_stat::stat_sums(*in_slots, in_team);
  }
  bool refresh_pet_equipment_ability(::vesk::logic::ability::ability_container* in_container,
                                     const ::vesk::obj::unit::info::unit_equipment_info* in_slots,
                                     int32_t in_team) override {
    // Unlike the stat sums above, the pointer is passed on as it stands, so a null in_slots
    // reaches add_pet_abilities, and its bool is the answer.
    return eq::util::util_unit_stat::add_pet_abilities(in_container, in_slots, in_team);
  }
  bool is_hero_equipped_base(int32_t in_base_index, int32_t in_set_index) override {
    return manager().is_hero_equipped_using_equipment_base_index(in_base_index, in_set_index);
  }
  int32_t get_set_count(int32_t in_item_set_index) override { return manager().get_set_count(in_item_set_index); }
  bool clone_if_empty(int32_t in_set_index) override {
    return eq::set_info::equipment_set_info_manager::getInstance().clone_if_empty(in_set_index);
  }
};

// Rewards and purchases into the inventory.
struct inventory_grants : ::vesk::contents::equipment::api::equipment_inventory_grants {
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  // Asks the stat object manager, while total_size and max_count below read the equipment
  // inventory itself. A caller that wants to agree with this check should compare
  // inventory_obj_count and inventory_max_count of the screens adapter, which come from the same
  // manager.
  bool check_inventory_max(bool in_is_show_popup) override {
    return ::vesk::contents::equipment::logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(
        in_is_show_popup);
  }
  // Whether the inventory would take a new item of the record (a second unique item is refused).
  bool can_add_item(int32_t in_equipment_index) override {
    // Makes a trial item only to ask the inventory about it; nothing is added, and the item is
    // dropped on return. The tests run from left to right, so is_push_enable never sees a null
    // item or one without its record.
    const auto item = inventory().make_info(in_equipment_index);
    return item && item->data() && inventory().is_push_enable(*item);
  }
  int32_t add_item_using_data(int32_t in_equipment_index) override {
    return inventory().add_item_using_data_index(in_equipment_index, true, true);
  }
  int32_t add_item_forced(int32_t in_equipment_index) override {
    // A negative index is answered with -1 without asking make_info, and so is an index for which
    // no item can be made. The local pointer keeps the new item alive during add_item, which gets
    // only the raw pointer.
    const auto item = in_equipment_index < 0 ? nullptr : inventory().make_info(in_equipment_index);
    return item ? inventory().add_item(item.get(), false, true, true) : -1;
  }
  bool has_item_of_equipment(int32_t in_equipment_index) override {
    return inventory().get_info_using_equipment_index(in_equipment_index) != nullptr;
  }
  bool remove_first_item_of_equipment(int32_t in_equipment_index) override {
    auto item = inventory().get_info_using_equipment_index(in_equipment_index);
    if (!item) return false;
    (void)eq::equipment_manager::getInstance().unequip_all(item->type(), item->inventory_index(), true);
    // The item is taken out of its slots before it leaves the inventory, while its index still
    // names it; in the other order a slot could go on pointing at an item that is gone. The result
    // of unequip_all is dropped, so the returned bool speaks of the removal alone. The pointer
    // held in item keeps the type and index readable throughout.
    return inventory().remove_item(item->inventory_index(), true);
  }
  static std::shared_ptr<eq::info::equipment_info> prepared(const std::any& in_object) {
    // The pointer form of any_cast gives null for an empty any or another type, where the
    // reference form would throw. The type must match exactly: a raw equipment_info pointer or a
    // shared pointer to const is not recognised. An any that holds a null shared pointer also
    // comes out as null, so is_item_info answers false for it.
    const auto* item = std::any_cast<std::shared_ptr<eq::info::equipment_info>>(&in_object);
    return item ? *item : nullptr;
  }
  bool take_item(int32_t in_equipment_index, const std::any& in_prepared, bool in_is_force, bool in_is_save) override {
    auto item = prepared(in_prepared);
    // A prepared item wins, and the equipment index is then ignored; only without one is a fresh
    // item made from the index. So index -1 with a prepared item takes that item, and index -1
    // with an empty any returns false without reaching the manager.
    if (!item) item = in_equipment_index < 0 ? nullptr : inventory().make_info(in_equipment_index);
    return item && manager().take(item.get(), in_is_force, in_is_save);
  }
  bool is_item_info(const std::any& in_object) override { return prepared(in_object) != nullptr; }
  int32_t total_size() override { return inventory().total_size(); }
  int32_t max_count() override { return inventory().max_count(); }
  bool save_inventory() override { return inventory().save_to_client(-1); }
};

// The pick cards.
struct card_grants : ::vesk::contents::equipment::api::equipment_card_grants {
  static eq::equipment_card::equipment_card_info_manager& cards() {
    return eq::equipment_card::equipment_card_info_manager::getInstance();
  }
  // The count is tested first, so a count of 0 or -2 returns false before the card manager is
  // called, and nothing is saved on that path even when in_is_save is set.
  bool take_card(int32_t in_card_type, int32_t in_count, bool in_is_save) override {
    // A count below 1 would take cards away.
    return in_count >= 1 && cards().take_card(in_card_type, in_count, in_is_save);
  }
  bool is_exist_card() override { return cards().is_exist(); }
  int32_t get_card_count(int32_t in_card_type) override { return cards().get_count(in_card_type); }
  // The grade follows from the card type alone, so it can be asked for a card the player doesn't
  // hold; get_card_count is the one that reads the holdings.
  int32_t get_card_grade(int32_t in_card_type) override {
    return eq::equipment_card::equipment_card_enum::get_grade(in_card_type);
  }
  std::string str_equipment_card(int32_t in_card_type) override {
    return eq::equipment_manager::getInstance().str_equipment_card(in_card_type);
  }
  // The true is fixed and tells only that the save was called; it carries no result of the write.
  bool save_cards() override {
    cards().save();
    return true;
  }
};

// The draws and their pools.
struct draws : ::vesk::contents::equipment::api::equipment_draws {
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  int32_t pick_premium(int32_t in_type) override { return manager().pick_premium(in_type); }
  int32_t pick_free(int32_t in_card_type, bool in_is_use_card) override {
    return manager().pick_free(in_card_type, in_is_use_card);
  }
  int32_t pick_free_multi(int32_t in_card_type) override { return manager().pick_free_multi(in_card_type); }
  int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) override {
    return manager().pick_choice(in_card_type, in_equipment_index);
  }
  int32_t pick_ring_sniper() override { return manager().pick_ring_sniper(); }
  int32_t temp_pick_card_type() override { return manager().temp_pick_card_type(); }
  bool show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) override {
    return manager().show_card_brief(in_equipment_index, in_type, in_grade_type);
  }
  // Static in the manager, unlike show_card_brief: it answers the popup call as a value, which the
  // caller can hold and show at a time of its own, or nothing when there is no call to make.
  std::optional<::vesk::common_lib::popup::popup_call> card_brief_call(int32_t in_equipment_index, int32_t in_type,
                                                                       int32_t in_grade_type) override {
    return eq::equipment_manager::card_brief_call(in_equipment_index, in_type, in_grade_type);
  }
  std::vector<int32_t> get_pick_enable_vec(int32_t in_type, int32_t in_grade) override {
    std::vector<int32_t> out;
    // The rows are reduced to their equipment indexes in the order of the pool. Null rows are
    // skipped, so the result can be shorter than the pool, and a missing pool gives an empty list,
    // which a caller can't tell from a pool without rows.
    if (const auto rows = manager().get_pick_enable_vec(in_type, in_grade))
      for (const auto& row : *rows)
        if (row) out.push_back(row->index());
    return out;
  }
  std::string str_equipment(int32_t in_type) override { return manager().str_equipment(in_type); }
};

// The records by item grade.
struct grades : ::vesk::contents::equipment::api::equipment_grades {
  // Gives every record of the grade: pick_enable and is_unique are copied into the answer, not
  // used as filters, so a caller that draws from the list has to test them itself. The braces fill
  // draw_record by position, so a change in the order of its fields must be made here too.
  std::vector<::vesk::contents::equipment::api::draw_record> get_data_vec_using_grade(int32_t in_grade) override {
    std::vector<::vesk::contents::equipment::api::draw_record> out;
    if (const auto rows = eq::data::local_data::getInstance().get_data_vec_using_grade(in_grade))
      for (const auto& row : *rows)
        if (row) out.push_back({row->index(), row->pick_enable(), row->is_unique()});
    return out;
  }
  int32_t get_grade(int32_t in_equipment_index) override {
    const auto row = eq::data::local_data::getInstance().get_data(in_equipment_index);
    // -1 stands for an index without a record, the same mark get_base_index and the other index
    // lookups use, so callers must test for it before they use the grade as a key.
    return row ? row->grade() : -1;
  }
  uint32_t get_grade_color(int32_t in_grade) override { return eq::equipment_manager::get_grade_color(in_grade); }
};

// Other features' screens.
struct screens : ::vesk::contents::equipment::api::equipment_screens {
  // events() of this adapter hands out this same manager as the dispatcher, so a listener added
  // through the screens interface hears what the manager itself sends. The manager is a singleton,
  // so the reference isn't tied to the life of the adapter.
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  ::vesk::platform::event_dispatcher& events() override { return manager(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_tex_using_equipment_index(int32_t in_equipment_index) override {
    return manager().get_pic_tex_using_equipment_index(in_equipment_index);
  }
  std::string get_equipment_name(int32_t in_equipment_index) override { return manager().get_name(in_equipment_index); }
  int32_t get_base_index(int32_t in_equipment_index) override {
    const auto row = manager().get_data(in_equipment_index);
    return row ? row->base_index() : -1;
  }
  int32_t get_equipment_sub_index(int32_t in_equipment_index) override {
    const auto record = manager().get_data(in_equipment_index);
    return record ? record->equipment_sub_index() : -1;
  }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) override {
    std::vector<int32_t> out;
    for (const auto& row : manager().get_data_vec_using_base_index(in_base_index)) {
      if (row) out.push_back(row->index());
    }
    return out;
  }
  // in_set_index is here a row of the item set table, the kind of index get_set_count calls
  // in_item_set_index. In get_inventory_index below, the same parameter name means one of the
  // player's loadouts, and the two numbers must not be mixed.
  std::optional<::vesk::contents::equipment::api::item_set_record> get_item_set(int32_t in_set_index) override {
    const auto set = in_set_index < 0 ? nullptr : manager().get_set_data(in_set_index);
    // A set that lists no members is answered like a set that doesn't exist, so a returned record
    // has at least one member.
    if (!set || set->equipment_index_dic().empty()) return std::nullopt;
    ::vesk::contents::equipment::api::item_set_record out;
    out.name = set->name();
    // One member is made for each key of the dictionary, in the order it is walked: a set with
    // entries for types 1 and 3 gives two members, each with its type and the bases listed for it.
    for (const auto& [type, bases] : set->equipment_index_dic()) out.members.emplace_back(type, bases);
    return out;
  }
  bool is_enable_stone(int32_t in_base_index) override { return eq::equipment_manager::is_enable_stone(in_base_index); }
  int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) override {
    auto& sets = eq::set_info::equipment_set_info_manager::getInstance();
    // The enemy's loadouts have their own lookup, so the same set index and part can name
    // different items for the two teams. The inventory index that comes back belongs to that team
    // and must be looked up with the same in_team, as get_dress_index_using_inventory_index does.
    return in_team == TEAM_ENEMY ? sets.get_inventory_index_enemy(in_set_index, in_part)
                                 : sets.get_inventory_index(in_set_index, in_part);
  }
  int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t in_team) override {
    const auto item = in_team == TEAM_ENEMY ? inventory().get_info_enemy_using_inventory_index(in_inventory_index)
                                            : inventory().get_info_using_inventory_index(in_inventory_index);
    // The && binds tighter than the ?:, so the dress index is read only with both an item and its
    // base record; either one missing gives -1.
    return item && item->base_data() ? item->base_data()->dress_index() : -1;
  }
  int32_t get_dress_index_using_equipment_index(int32_t in_equipment_index) override {
    const auto base = manager().get_base_data_using_equipment_index(in_equipment_index);
    return base ? base->dress_index() : -1;
  }
  // The one lookup here that leaves the equipment feature: it asks the styling service at the
  // moment of the call, so it depends on what is registered there and not on the equipment tables.
  int32_t get_styling_dress_index(int32_t in_styling_index) override {
    return ::vesk::logic::services::styling().get_dress_index(in_styling_index);
  }
  int32_t inventory_obj_count() override { return eq::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); }
  int32_t inventory_max_count() override { return eq::stat_obj::stat_obj_manager::getInstance().inventory_max_count(); }
  // Has three outcomes: nullopt for an index with no item, a record with is_complete false for an
  // item that lacks its record or base record, and a full record otherwise. Test is_complete
  // before using base_index or grade.
  std::optional<::vesk::contents::equipment::api::slot_item_record> get_slot_item(int32_t in_inventory_index) override {
    const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
    if (!item) return std::nullopt;
    ::vesk::contents::equipment::api::slot_item_record out;
    out.is_complete = item->data() && item->base_data();
    // The base index and grade are copied only when both records are there; otherwise they keep
    // the defaults of slot_item_record. The reinforcement level below is copied in either case.
    if (out.is_complete) {
      out.base_index = item->base_index();
      out.grade = item->grade();
    }
    out.reinforcement_lv = item->reinforcement_lv();
    return out;
  }
  bool dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) override {
    return manager().dispatch_touch(in_inventory_index, in_equip_state);
  }
  // The part comes first and the inventory index second, while toggle_equip starts with the
  // inventory index. All of these are int32_t, so the compiler won't notice arguments given in the
  // order of the other method.
  bool dispatch_equip(int32_t in_part, int32_t in_inventory_index, bool in_is_equip, int32_t in_unit_type,
                      int32_t in_unit_index) override {
    return manager().dispatch_equip(in_part, in_inventory_index, in_is_equip, in_unit_type, in_unit_index);
  }
  bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index, int32_t in_set_index,
                    int32_t in_dungeon_index) override {
    return manager().toggle_equip(in_inventory_index, in_unit_type, in_unit_index, in_set_index, in_dungeon_index);
  }
  // The owned item's popup with its reveal, or the record's popup without an item.
  bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) override {
    // The choice of popup is left to detail_call_equipment, so showing it here and showing the
    // returned call elsewhere open the same window. Without a call the popup manager isn't asked
    // and the answer is false.
    const auto call = detail_call_equipment(in_equipment_index, in_inventory_index);
    return call && ::vesk::ui::popup::gpu::popup_manager::getInstance().show(call->kind, call->arg);
  }
  std::optional<::vesk::common_lib::popup::popup_call> detail_call_equipment(int32_t in_equipment_index,
                                                                             int32_t in_inventory_index) override {
    using ::vesk::obj::reward::logic::util::util_popup;
    const auto item =
        in_inventory_index >= 0 ? inventory().get_info_using_inventory_index(in_inventory_index) : nullptr;
    // Reached for a negative inventory index and also for one that no longer names an item. For
    // example (120, -1) opens the popup of record 120, and (120, 7) does the same when item 7 has
    // been sold.
    if (!item) return util_popup().equipment_window(in_equipment_index, {}, false, false, true, -1, -1);
    // The any carries the shared pointer, not the inventory index, so the item stays alive as long
    // as the call is kept. The equipment index is passed as the caller gave it and isn't checked
    // against the item's own.
    return util_popup().equipment_window(in_equipment_index, std::any(item), true, true, true, -1, -1);
  }
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<::vesk::platform::texture_atlas>& in_atlas) override {
    // The panel is built from the atlas, so without one there is no panel; callers must be ready
    // for null, as with make_ring_inventory.
    if (!in_atlas) return nullptr;
    return ui::detail::equipment_detail::create(in_atlas);
  }
  std::vector<::vesk::contents::equipment::api::panel_join> detail_joins(
      ::vesk::contents::equipment::api::panel_finder in_find) override {
    return ui::detail::equipment_detail::joins(std::move(in_find));
  }
  std::shared_ptr<::vesk::contents::equipment::api::inventory_panel> make_ring_inventory(
      const std::shared_ptr<::vesk::platform::texture_atlas>& in_atlas) override {
    if (!in_atlas) return nullptr;
    // Rings share their inventory class with another kind of item, and the kind tells them apart.
    // ring_inventory_joins must name the same kind, or the buttons joined would not be those of
    // the panel made here.
    return ui::ring_pet::inventory::ring_pet_inventory::create(in_atlas,
                                                               ui::ring_pet::inventory::ring_pet_inventory::kind::ring);
  }
  std::vector<::vesk::contents::equipment::api::panel_join> ring_inventory_joins(
      ::vesk::contents::equipment::api::inventory_finder in_find) override {
    return ui::ring_pet::inventory::ring_pet_inventory::joins(ui::ring_pet::inventory::ring_pet_inventory::kind::ring,
                                                              std::move(in_find));
  }
};

// The forge's equipment jobs, with items named by their inventory index.
struct blacksmith : ::vesk::logic::services::blacksmith_service {
  // Serves both the jobs on equipment and those on ring pets, and events() below returns this same
  // object, so a single dispatcher carries the forge's events for both.
  static eq::blacksmith::blacksmith_manager& forge() { return eq::blacksmith::blacksmith_manager::getInstance(); }
  static eq::blacksmith::blacksmith_manager::item_list items(const std::vector<int32_t>& in_indexes) {
    eq::blacksmith::blacksmith_manager::item_list out;
    // The list keeps the length and order of the indexes. An index without an item stays in its
    // place as a null entry, and an index given twice gives its item twice: with item 4 owned and
    // 9 not, {4, 9} becomes item 4 followed by null.
    for (int32_t index : in_indexes)
      out.push_back(eq::info::equipment_info_manager::getInstance().get_info_using_inventory_index(index));
    return out;
  }
  std::optional<reinforcement_data> make_reinforcement_data(int32_t in_grade, int32_t in_level) override {
    return forge().make_reinforcement_data(in_grade, in_level);
  }
  // Takes the optional just as make_reinforcement_data returns it, so a caller can pass the price
  // on without testing it first. The answer is a number from the forge and not a bool, so don't
  // read it as a plain yes or no.
  int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>& in_price) override {
    return forge().is_enable_reinforcement_using_data(in_price);
  }
  bool reinforcement(int32_t in_inventory_index) override {
    const auto item =
        eq::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
    // The forge takes the item itself here, while sell, disassemble and reinforcement_ring_pet
    // take the index. The local pointer keeps the item alive during the job; for an index that
    // isn't owned the forge gets null.
    return forge().reinforcement(item.get());
  }
  std::optional<disassemble_result_data> disassemble(int32_t in_inventory_index) override {
    return forge().disassemble(in_inventory_index);
  }
  std::optional<disassemble_result_data> disassemble_using_vec(const std::vector<int32_t>& in_indexes) override {
    return forge().disassemble_using_vec(items(in_indexes));
  }
  bool show_disassemble_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) override {
    return forge().show_disassemble_confirm_popup(in_inventory_index, std::move(in_callback));
  }
  std::optional<sell_result_data> sell(int32_t in_inventory_index) override { return forge().sell(in_inventory_index); }
  std::optional<sell_result_data> sell_using_vec(const std::vector<int32_t>& in_indexes) override {
    return forge().sell_using_vec(items(in_indexes));
  }
  bool show_sell_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) override {
    return forge().show_sell_confirm_popup(in_inventory_index, std::move(in_callback));
  }
  bool reset_option(int32_t in_reset_type, int32_t in_inventory_index) override {
    return forge().reset_option(in_reset_type, in_inventory_index);
  }
  bool make(int32_t in_recipe_index) override { return forge().make(in_recipe_index); }
  // The counterpart of items() for ring pets, read from their own manager. Inventory indexes of
  // ring pets and of equipment are separate numberings, so index 4 here isn't the item 4 of
  // items(), and a list must go to the method of its own kind.
  static eq::blacksmith::ring_pet_list ring_pets(const std::vector<int32_t>& in_indexes) {
    eq::blacksmith::ring_pet_list out;
    for (int32_t index : in_indexes)
      out.push_back(eq::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(index));
    return out;
  }
  std::optional<reinforcement_ring_pet_data> make_reinforcement_ring_pet_data(int32_t in_grade,
                                                                              int32_t in_level) override {
    return forge().make_reinforcement_ring_pet_data(in_grade, in_level);
  }
  int32_t is_enable_reinforcement_ring_pet_using_data(
      const std::optional<reinforcement_ring_pet_data>& in_price) override {
    return forge().is_enable_reinforcement_ring_pet_using_data(in_price);
  }
  bool reinforcement_ring_pet(int32_t in_inventory_index) override {
    return forge().reinforcement_ring_pet(in_inventory_index);
  }
  std::optional<disassemble_result_data> disassemble_ring_pet(int32_t in_inventory_index) override {
    return forge().disassemble_ring_pet(in_inventory_index);
  }
  std::optional<disassemble_result_data> disassemble_ring_pet_using_vec(
      const std::vector<int32_t>& in_indexes) override {
    return forge().disassemble_ring_pet_using_vec(ring_pets(in_indexes));
  }
  std::optional<sell_result_data> sell_ring_pet(int32_t in_inventory_index) override {
    return forge().sell_ring_pet(in_inventory_index);
  }
  std::optional<sell_result_data> sell_ring_pet_using_vec(const std::vector<int32_t>& in_indexes) override {
    return forge().sell_ring_pet_using_vec(ring_pets(in_indexes));
  }
  bool show_sell_ring_pet_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) override {
    return forge().show_sell_ring_pet_confirm_popup(in_inventory_index, std::move(in_callback));
  }
  ::vesk::platform::event_dispatcher& events() override { return forge(); }
};

}  // namespace

void equipment_installer::install() {
  // Each save data singleton is bound under a name of its own. The groups don't match the resets
  // below one to one: ten are bound here, while six managers are reset, so a new group doesn't by
  // itself call for a new reset.
  auto& groups = ::vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("equip_ring", eq::data::save_data_ring::getInstance());
  groups.bind("equip_armor", eq::data::save_data_armor::getInstance());
  groups.bind("equip_shield", eq::data::save_data_shield::getInstance());
  groups.bind("equip_weapon", eq::data::save_data_weapon::getInstance());
  groups.bind("equip_card", eq::data::save_data_card::getInstance());
  groups.bind("equip_fix_grade", eq::data::save_data_fix_grade::getInstance());
  groups.bind("equip_etc", eq::data::save_data_etc::getInstance());
  groups.bind("equip_deck", eq::equipment_deck::save_data_deck::getInstance());
  groups.bind("equip_set", eq::data::save_data_set::getInstance());
  groups.bind("equip_album", eq::data::save_data_album::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("equipment", [] {
    // This body runs when the boot loader carries out the reset, not during install. It captures
    // nothing and looks each manager up at that time.
    eq::info::equipment_info_manager::getInstance().reset(true);
    eq::equipment_deck::equipment_deck_info_manager::getInstance().reset();
    eq::set_info::equipment_set_info_manager::getInstance().reset();
    eq::equipment_card::equipment_card_info_manager::getInstance().reset();
    eq::equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance().reset(true);
    eq::equipment_album_info::equipment_album_info_manager::getInstance().reset(true);
  });
  // The boot order: the pool and detail tables before the items, whose records the stat
  // range tables then fill.
  auto& tables = ::vesk::logic::game::boot_loader::getInstance();
  tables.register_table_loader_of<eq::equipment_ability_detail_data::local_data>("equipment_ability_detail");
  tables.register_table_loader_of<eq::equipment_ability_data::local_data>("equipment_ability");
  tables.register_table_loader_of<eq::base_data::local_data>("equipment_base");
  tables.register_table_loader_of<eq::data::local_data>("equipment");
  // These four fill ranges into records that must already be loaded. Registered ahead of
  // "equipment", they would find no records to fill, so a new stat table belongs below that line
  // as well.
  tables.register_table_loader_of<eq::stat_data::equipment_stat_local_data_weapon>("equipment_stat_weapon");
  tables.register_table_loader_of<eq::stat_data::equipment_stat_local_data_shield>("equipment_stat_shield");
  tables.register_table_loader_of<eq::stat_data::equipment_stat_local_data_ring>("equipment_stat_ring");
  tables.register_table_loader_of<eq::stat_data::equipment_stat_local_data_armor>("equipment_stat_armor");
  tables.register_table_loader_of<eq::set_data::local_data>("equipment_set");
  tables.register_table_loader_of<eq::deck_data::local_data>("equipment_deck");
  tables.register_table_loader_of<eq::equipment_album_data::local_data>("equipment_album");
  // The owned items' values are clamped into the current tables (groups written when one
  // changed) before the loadouts are checked against them; then the buff parts.
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  // The first argument sets the place of a step in entering the game, and this feature uses 3, 7,
  // 10 and 16. A change of number can therefore move a step past those of other features too. The
  // result is dropped, so nothing found by the check stops the boot here.
  boot.join_enter_game_step(3, "equipment",
                            [] { (void)eq::info::equipment_info_manager::getInstance().check_exception(); });
  boot.join_enter_game_step(7, "equipment",
                            [] { (void)eq::set_info::equipment_set_info_manager::getInstance().check_exception(); });
  // In the order of refresh_global_buff's parameters: no event is dispatched, the buffs are built
  // for the story dungeon, and the rebuild is forced. It has to follow steps 3 and 7, since buffs
  // built earlier would rest on item values and loadouts that the checks may still change.
  boot.join_enter_game_step(10, "equipment", [] {
    (void)eq::equipment_manager::getInstance().refresh_global_buff(
        false, ::vesk::common_lib::stage::stage_enum::ID_DUNGEON_STORY, true);
  });
  // The album's buffs are a part of their own and aren't covered by the refresh in step 10, so
  // leaving this step out would start the game without them being built.
  boot.join_enter_game_step(16, "equipment",
                            [] { (void)eq::equipment_manager::getInstance().refresh_global_buff_album(false); });
}

// The type given to install is the interface, because that is the type callers ask the registry
// for. The adapters are local to this file and can be reached in no other way, so a new one needs
// its line here as well as its struct. Nothing here reads tables or saved data.
void equipment_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::equipment_service>(std::make_shared<equipment>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_battle_stats>(
      std::make_shared<battle_stats>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_inventory_grants>(
      std::make_shared<inventory_grants>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_card_grants>(
      std::make_shared<card_grants>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_draws>(
      std::make_shared<draws>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_grades>(
      std::make_shared<grades>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::equipment_screens>(
      std::make_shared<screens>());
  ::vesk::logic::services::registry::install<::vesk::logic::services::blacksmith_service>(
      std::make_shared<blacksmith>());
}

// Two entries are made under the same feature name: the providers entry only creates adapters,
// while the features entry reaches the save data singletons and the boot loader. Work that needs a
// manager belongs in install, not in install_providers.
VESK_START_UP(providers, equipment, &equipment_installer::install_providers)
VESK_START_UP(features, equipment, &equipment_installer::install)

}  // namespace vesk::contents::equipment
