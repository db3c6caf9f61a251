/*
 * Gives screens a single object to call for every forge job and to listen to for the completion
 * events. Most calls pass straight to a member operation object, while the price makers are static
 * and need only a grade and a level. Control also comes back the other way: disassembly, once it
 * has saved, fetches this instance through getInstance and has it send the event. A price made
 * here can be handed to the matching check, so a screen can show and test the same figures.
 */
#pragma once
// The forge's one front for equipment and ring pets: reinforcement, disassembly, sale, crafting and
// option reset, each forwarded to its operation object, which the facade makes with
// itself and keeps. Also the sender of "disassemble_complete" and "reset_option_complete"
// (no payload). Process-wide, never destroyed; it keeps no state between calls.
// The ring pet jobs name ring pets by their ring pet inventory index.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"
#include "contents/equipment/logic/blacksmith/util_disassemble.h"
#include "contents/equipment/logic/blacksmith/util_make.h"
#include "contents/equipment/logic/blacksmith/util_reinforcement.h"
#include "contents/equipment/logic/blacksmith/util_reset_option.h"
#include "contents/equipment/logic/blacksmith/util_ring_pet.h"
#include "contents/equipment/logic/blacksmith/util_sell.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment::logic::blacksmith {

// The forwarding methods are const although the jobs change the inventory: const covers only this
// object's own members, and the operations reach the managers through their singletons. Listeners
// attach to the instance itself, through the event_dispatcher base.
class blacksmith_manager : public platform::event_dispatcher {
 public:
  // Listeners should name events by these constants, the same ones the dispatch methods use, so
  // that a renamed event cannot leave a listener waiting for the old text.
  static constexpr const char* EVENT_DISASSEMBLE_COMPLETE = "disassemble_complete";
  static constexpr const char* EVENT_RESET_OPTION_COMPLETE = "reset_option_complete";

  using item_list = std::vector<std::shared_ptr<info::equipment_info>>;

  static blacksmith_manager& getInstance();

  bool reinforcement(info::equipment_info* in_item) const { return reinforcement_.reinforcement(in_item); }
  // Answers a reinforcement_enum code in which 0 means yes, so compare it with RESULT_OK; used as
  // a bool, the result would read the wrong way round.
  int32_t is_enable_reinforcement(const info::equipment_info* in_item) const {
    return reinforcement_.is_enable_reinforcement(in_item);
  }
  // Takes the optional just as make_reinforcement_data returns it, so the caller need not unwrap
  // it first.
  int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>& in_price) const {
    return reinforcement_.is_enable_reinforcement_using_data(in_price);
  }
  std::optional<reinforcement_data> make_reinforcement_data(int32_t in_grade, int32_t in_lv) const {
    return util_reinforcement::make_data(in_grade, in_lv);
  }

  std::optional<disassemble_result_data> disassemble(int32_t in_inventory_index) const {
    return disassemble_.disassemble(in_inventory_index);
  }
  // Prefer this to calling disassemble in a loop: the list is saved, refreshed and announced once
  // per call, and the yields come back summed in one result. Unsuitable items are skipped here,
  // whereas the single call refuses them.
  std::optional<disassemble_result_data> disassemble_using_vec(const item_list& in_items) const {
    return disassemble_.disassemble_using_vec(in_items);
  }
  // Only shows the question; nothing is broken down until the callback does it, so the callback
  // has to call disassemble itself.
  bool show_disassemble_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
    return disassemble_.show_confirm_popup(in_inventory_index, std::move(in_callback));
  }

  std::optional<sell_result_data> sell(int32_t in_inventory_index) const { return sell_.sell(in_inventory_index); }
  std::optional<sell_result_data> sell_using_vec(const item_list& in_items) const {
    return sell_.sell_using_vec(in_items);
  }
  bool show_sell_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
    return sell_.show_confirm_popup(in_inventory_index, std::move(in_callback));
  }

  // Takes a recipe index, not an inventory index. The three checks below need not be called first,
  // because make runs them again with their popups.
  bool make(int32_t in_recipe_index) const { return make_.make(in_recipe_index); }
  // The recipe screen's marks: the same checks as crafting, never with a popup.
  bool has_enough_cost_for_make(const deck_data::equipment_deck_data* in_recipe) const {
    return make_.has_enough_cost(in_recipe, false);
  }
  bool has_enough_ingredient_for_make(const deck_data::equipment_deck_data* in_recipe) const {
    return make_.has_enough_ingredient(in_recipe, false);
  }
  bool has_enough_material_for_make(const deck_data::equipment_deck_data* in_recipe) const {
    return make_.has_enough_material(in_recipe, false);
  }

  bool reset_option(int32_t in_reset_type, int32_t in_inventory_index) const {
    return reset_option_.reset_option(in_reset_type, in_inventory_index);
  }

  std::optional<reinforcement_ring_pet_data> make_reinforcement_ring_pet_data(int32_t in_grade, int32_t in_lv) const {
    return util_reinforcement_ring_pet::make_data(in_grade, in_lv);
  }
  int32_t is_enable_reinforcement_ring_pet_using_data(
      const std::optional<reinforcement_ring_pet_data>& in_price) const {
    return reinforcement_ring_pet_.is_enable_using_data(in_price);
  }
  bool reinforcement_ring_pet(int32_t in_inventory_index) const {
    return reinforcement_ring_pet_.reinforcement(in_inventory_index);
  }
  std::optional<disassemble_result_data> disassemble_ring_pet(int32_t in_inventory_index) const {
    return disassemble_ring_pet_.disassemble(in_inventory_index);
  }
  std::optional<disassemble_result_data> disassemble_ring_pet_using_vec(const ring_pet_list& in_items) const {
    return disassemble_ring_pet_.disassemble_using_vec(in_items);
  }
  std::optional<sell_result_data> sell_ring_pet(int32_t in_inventory_index) const {
    return sell_ring_pet_.sell(in_inventory_index);
  }
  std::optional<sell_result_data> sell_ring_pet_using_vec(const ring_pet_list& in_items) const {
    return sell_ring_pet_.sell_using_vec(in_items);
  }
  bool show_sell_ring_pet_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
    return sell_ring_pet_.show_confirm_popup(in_inventory_index, std::move(in_callback));
  }

  // Public because the operation classes are not friends and call in from outside. Send an event
  // only after the job's changes are saved, as disassembly does, so that listeners read the final
  // state.
  bool dispatch_disassemble_complete();
  bool dispatch_reset_option_complete();

 private:
  // Private, so getInstance is the only way to obtain the object that listeners and operations
  // share.
  blacksmith_manager() = default;

  // The operations are held by value, so the compiler needs their complete classes; that is why
  // their headers are included above rather than forward declared.
  util_reinforcement reinforcement_;
  util_disassemble disassemble_;
  util_sell sell_;
  util_make make_;
  util_reset_option reset_option_;
  util_reinforcement_ring_pet reinforcement_ring_pet_;
  util_disassemble_ring_pet disassemble_ring_pet_;
  util_sell_ring_pet sell_ring_pet_;
};

}  // namespace vesk::contents::equipment::logic::blacksmith
