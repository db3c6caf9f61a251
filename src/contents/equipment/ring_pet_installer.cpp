/*
 * Connects the ring pet logic to the rest of the game through three adapters and two start-up
 * functions. The adapters implement a service interface, a rewards interface and a screens
 * interface, and pass each call on to the ring pet managers or panels, so callers depend on the
 * interfaces alone. They hold no data of their own; the state lives in the singleton managers. The
 * install function ties those managers to the save groups, the table loaders, the saved data reset
 * and the steps run on entering the game, while install_providers puts the adapters in the
 * registry.
 */
#include "contents/equipment/ring_pet_installer.h"

#include <any>
#include <memory>
#include <optional>

#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/equipment/logic/ring_pet/card/ring_pet_card_info_manager.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/data/save_data.h"
#include "contents/equipment/logic/ring_pet/fix_grade/ring_pet_fix_grade_info_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/save_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail.h"
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail_not_have.h"
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_inventory.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/start_up.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::equipment {

namespace {

namespace rp = ::vesk::contents::equipment::logic::ring_pet;

// The adapters and the boot callbacks fetch the managers through these helpers at the moment of
// use, so no reference to a manager is stored.
rp::info::ring_pet_info_manager& inventory() { return rp::info::ring_pet_info_manager::getInstance(); }
rp::ring_pet_manager& facade() { return rp::ring_pet_manager::getInstance(); }
rp::material::ring_pet_material_info_manager& materials() {
  return rp::material::ring_pet_material_info_manager::getInstance();
}

// Service for code outside the equipment feature. Results are plain values, pairs and strings
// where possible, so that callers need not know the ring pet types, and a missing record or item
// gives an empty or neutral result instead of an error.
struct ring_pets : ::vesk::logic::services::ring_pet_service {
  std::shared_ptr<::vesk::platform::texture> get_icon_tex(int32_t in_grade, int32_t in_lv) override {
    return facade().get_icon_tex(in_grade, in_lv);
  }
  std::string get_icon_path_using_index(int32_t in_ring_pet_index) override {
    return facade().get_icon_path_using_index(in_ring_pet_index);
  }
  std::string get_name(int32_t in_ring_pet_index) override {
    // An index without a table record gives an empty name, so a caller can print the result
    // without checking it.
    const auto record = facade().get_data(in_ring_pet_index);
    return record ? record->name() : std::string();
  }
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) override {
    return facade().refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
  }
  bool refresh_global_buff_enemy() override { return facade().refresh_global_buff_enemy(); }
  std::optional<std::vector<std::pair<int32_t, double>>> get_stat_include_reinforcement_vec(int32_t in_inventory_index,
                                                                                            bool in_is_enemy) override {
    const auto item = in_is_enemy ? inventory().get_info_enemy_using_inventory_index(in_inventory_index)
                                  : inventory().get_info_using_inventory_index(in_inventory_index);
    // The two empty cases differ: no item gives nullopt, while an item that has no stats gives an
    // empty vector.
    if (!item) return std::nullopt;
    std::vector<std::pair<int32_t, double>> out;
    // The stat rows are flattened to pairs of stat index and value, in the order the item lists
    // them; repeated stat indices are not merged.
    if (const auto stats = item->stat_include_reinforcement_vec())
      for (const auto& stat : *stats) out.emplace_back(stat.index(), stat.value());
    return out;
  }
  double get_worn_first_ability_ratio(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_ability_id) override {
    // The lookup goes from the pet to its ring pet slot for the given dungeon, then from the
    // inventory index in that slot to the item. An unknown pet ends it with 0.
    const auto* pet = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
    if (!pet) return 0;
    const auto item = inventory().get_info_using_inventory_index(
        pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index)->get_inventory_index());
    // A ring pet whose ability is not enabled counts the same as none worn. The size test has to
    // come before get_ability(0).
    if (!item || !item->is_enable_ability() || item->ability_size() == 0) return 0;
    const auto* first = item->get_ability(0);
    // Only the first ability is compared. If the first has index 7 and ratio 0.2, asking for 7
    // gives 0.2, and asking for 9 gives 0 even when the second ability is 9. A result of 0
    // therefore does not tell a missing item from a different ability.
    return first->index() == in_ability_id ? first->ratio() : 0;
  }
  std::vector<::vesk::logic::ability::ability_stat_data> get_active_ability_vec(int32_t in_inventory_index,
                                                                                bool in_is_enemy) override {
    const auto item = in_is_enemy ? inventory().get_info_enemy_using_inventory_index(in_inventory_index)
                                  : inventory().get_info_using_inventory_index(in_inventory_index);
    // The side is passed on to the enable test, so an opponent's item is judged as the opponent's.
    // An item that is not enabled gives an empty list, just like a missing one.
    if (!item || !item->is_enable_ability(in_is_enemy) || !item->ability_vec_data()) return {};
    // Returned by value, so the caller may change or keep the list without touching the item.
    return *item->ability_vec_data();
  }
  int32_t get_index_using_pet_index(int32_t in_pet_index) override {
    const auto record = rp::data::local_data::getInstance().get_data_using_pet_index(in_pet_index);
    // Translates a pet index into the index of its ring pet record, with -1 when the table has no
    // record for that pet.
    return record ? record->index() : -1;
  }
  std::optional<std::pair<int32_t, int32_t>> get_grade_reinforcement(int32_t in_inventory_index) override {
    const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
    if (!item) return std::nullopt;
    // Grade comes first and reinforcement level second; both are int32_t, so swapping them would
    // still compile.
    return std::make_pair(item->grade(), item->reinforcement_lv());
  }
};

// Rewards, the shop and the dungeons: ring pets, their materials and choice cards, the draws.
struct ring_pet_rewards : ::vesk::contents::equipment::api::ring_pet_grants {
  // Part of the rewards adapter, which spreads its calls over the ring pet manager, the inventory,
  // the materials and the cards.
  bool check_inventory_max(bool in_is_show_popup) override { return facade().check_inventory_max(in_is_show_popup); }
  bool take_item(int32_t in_ring_pet_index, const std::any& in_prepared, bool in_is_force, bool in_is_save) override {
    // The rolled item handed along with the reward is taken as it is.
    const auto* handed = std::any_cast<std::shared_ptr<rp::info::ring_pet_info>>(&in_prepared);
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or
    // holds another type. The stored type has to be exactly this shared_ptr; in that case, and
    // when it is not null, the handed item wins and in_ring_pet_index is not used. Otherwise a new
    // item is made from the index.
    const auto item = handed && *handed ? *handed : inventory().make_info(in_ring_pet_index);
    // An item without table data is refused before the manager sees it. The local shared pointer
    // keeps the item alive during the call.
    return item && item->data() && facade().take(item.get(), in_is_force, in_is_save);
  }
  int32_t last_item_inventory_index() override { return inventory().last_item_inventory_index(); }
  bool take_material(int32_t in_index, int32_t in_count, bool in_need_save) override {
    return materials().take_item(in_index, in_count, in_need_save);
  }
  int32_t get_material_count(int32_t in_index) override { return materials().get_count(in_index); }
  int32_t get_card_count(int32_t in_card_type) override {
    return rp::card::ring_pet_card_info_manager::getInstance().get_count(in_card_type);
  }
  int32_t pick(int32_t in_composition_type) override { return facade().pick(in_composition_type); }
  int32_t pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) override {
    return facade().pick_choice(in_card_type, in_ring_pet_index);
  }
  int32_t temp_pick_card_type() override { return facade().temp_pick_card_type; }
  std::string str_name(int32_t in_composition_type) override { return facade().str_name(in_composition_type); }
  std::string str_card_name(int32_t in_composition_type) override {
    return facade().str_card_name(in_composition_type);
  }
  bool show_card_brief(int32_t in_ring_pet_index, int32_t in_composition_type) override {
    return facade().show_card_brief(in_ring_pet_index, in_composition_type);
  }
  std::optional<::vesk::common_lib::popup::popup_call> card_brief_call(int32_t in_ring_pet_index,
                                                                       int32_t in_composition_type) override {
    // The brief goes through the popup service, which opens only a built kind.
    auto call = rp::ring_pet_manager::card_brief_call(in_ring_pet_index, in_composition_type);
    // A popup kind that is not built gives nullopt, so the caller learns beforehand that there is
    // nothing to open.
    if (!::vesk::ui::popup::gpu::popup_factory::getInstance().is_built(call.kind)) return std::nullopt;
    return call;
  }
};

// Other features' screens: the detail panels beside a pet's card, the inventory page, the
// touch and equip of a worn ring pet, and the ring pet manager's sender.
struct ring_pet_panels : ::vesk::contents::equipment::api::ring_pet_screens {
  ::vesk::platform::event_dispatcher& events() override { return facade(); }
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> make_detail(
      const std::shared_ptr<::vesk::platform::texture_atlas>& in_atlas) override {
    // Without an atlas no panel is made, so the caller has to be ready for null.
    if (!in_atlas) return nullptr;
    return ui::ring_pet::detail::ring_pet_detail::create(in_atlas);
  }
  std::vector<::vesk::contents::equipment::api::panel_join> detail_joins(
      ::vesk::contents::equipment::api::panel_finder in_find) override {
    return ui::ring_pet::detail::ring_pet_detail::joins(std::move(in_find));
  }
  std::shared_ptr<::vesk::contents::equipment::api::inventory_panel> make_inventory(
      const std::shared_ptr<::vesk::platform::texture_atlas>& in_atlas) override {
    if (!in_atlas) return nullptr;
    return ui::ring_pet::inventory::ring_pet_inventory::create(
        in_atlas, ui::ring_pet::inventory::ring_pet_inventory::kind::ring_pet);
  }
  std::vector<::vesk::contents::equipment::api::panel_join> inventory_joins(
      ::vesk::contents::equipment::api::inventory_finder in_find) override {
    // The kind has to match the one given in make_inventory, since these joins belong to the page
    // created there.
    return ui::ring_pet::inventory::ring_pet_inventory::joins(
        ui::ring_pet::inventory::ring_pet_inventory::kind::ring_pet, std::move(in_find));
  }
  std::shared_ptr<::vesk::platform::display_object_container> make_detail_not_have(
      const std::shared_ptr<::vesk::platform::texture_atlas>& in_atlas) override {
    return ui::ring_pet::detail::ring_pet_detail_not_have::create(in_atlas);
  }
  bool set_detail_not_have_info(::vesk::platform::display_object_container& in_panel, int32_t in_pet_index) override {
    // The panel travels through the interface as a plain container. The cast recovers its real
    // type, and a panel of another type gives false and is left unchanged.
    auto* panel = dynamic_cast<ui::ring_pet::detail::ring_pet_detail_not_have*>(&in_panel);
    return panel && panel->set_info(in_pet_index);
  }
  void dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) override {
    facade().dispatch_touch(in_inventory_index, in_equip_state);
  }
  bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) override {
    return facade().toggle_equip(in_inventory_index, in_pet_index, in_dungeon_index);
  }
};

}  // namespace

// Registers the feature with the boot loader and the save groups. The lambdas capture nothing and
// look up the managers only when they run.
void ring_pet_installer::install() {
  auto& tables = ::vesk::logic::game::boot_loader::getInstance();
  auto& groups = ::vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  // Five groups are bound under separate names, each to its own save object, so the inventory,
  // cards, fixed grades and materials are not mixed in one record.
  groups.bind("ring_pet", rp::data::save_data::getInstance());
  groups.bind("ring_pet_etc", rp::data::save_data_etc::getInstance());
  groups.bind("ring_pet_fix_grade", rp::data::save_data_fix_grade::getInstance());
  groups.bind("ring_pet_card", rp::data::save_data_card::getInstance());
  groups.bind("ring_pet_m", rp::material::save_data::getInstance());
  // Clears the in-memory managers when the saved data is reset, so that old ring pets, fixed
  // grades, cards and materials do not outlive it. A new manager that holds saved state has to be
  // added here too.
  tables.join_saved_data_reset("ring_pet", [] {
    inventory().reset(true);
    rp::fix_grade::ring_pet_fix_grade_info_manager::getInstance().reset(true);
    rp::card::ring_pet_card_info_manager::getInstance().reset();
    materials().reset();
  });
  // A kind resolves its pool and details while it loads; the stat rows fill the kinds.
  tables.register_table_loader_of<rp::data::ability_detail_local_data>("ring_pet_ability_detail");
  tables.register_table_loader_of<rp::data::ability_local_data>("ring_pet_ability");
  // Registered after both ability tables, which the kinds refer to, and before the stat rows,
  // which need the kinds to exist.
  tables.register_table_loader_of<rp::data::local_data>("ring_pet");
  tables.register_table_loader_of<rp::data::stat_local_data>("ring_pet_stat");
  // The ring pet inventory's repair comes after the pets' and before the loadouts'.
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  boot.join_enter_game_step(6, "ring_pet", [] { (void)inventory().check_exception(); });
  // The step number is higher than that of the inventory repair, so the global buff is worked out
  // from the repaired inventory. It is forced and sends no dispatch.
  boot.join_enter_game_step(15, "ring_pet", [] { (void)facade().refresh_global_buff(false, -1, true); });
}

// Each adapter is created once and registered under its interface type, which is the key callers
// use to find it.
void ring_pet_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::ring_pet_service>(std::make_shared<ring_pets>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::ring_pet_grants>(
      std::make_shared<ring_pet_rewards>());
  ::vesk::logic::services::registry::install<::vesk::contents::equipment::api::ring_pet_screens>(
      std::make_shared<ring_pet_panels>());
}

// The two functions are separate start-up entries, one under providers and one under features, and
// neither calls the other.
VESK_START_UP(providers, ring_pet, &ring_pet_installer::install_providers)
VESK_START_UP(features, ring_pet, &ring_pet_installer::install)

}  // namespace vesk::contents::equipment
