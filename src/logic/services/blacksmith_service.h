#pragma once
// The blacksmith's equipment jobs as the screens reach them: the reinforcement price and
// its check, reinforcement, disassembly and sale (one item or a list), the sale
// confirmation, the option re-roll, crafting from a recipe and the same jobs for ring pets. Items are named by their
// index in the equipment inventory. The blacksmith is also the sender of
// "disassemble_complete" and "reset_option_complete" (no payload). Provided by the
// equipment feature's blacksmith; the null stand-in prices nothing and refuses every job.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class blacksmith_service {
 public:
  // A price or yield line: ingredient type (0 D, 1 C, 2 B, 3 A, or a boss material) and
  // count.
  struct type_count_data {
    uint32_t type = 0;
    uint32_t count = 0;
  };
  // The price of bringing an item to a reinforcement level.
  struct reinforcement_data {
    uint32_t pay_type = 0;
    double cost = 0;
    std::vector<type_count_data> need_items;  // in price order
    // Appends a line; refused (nothing added) for a negative type or a count below 1.
    bool push_need_item(int32_t in_type, int32_t in_count) {
      if (in_type < 0 || in_count < 1) return false;
      need_items.push_back({static_cast<uint32_t>(in_type), static_cast<uint32_t>(in_count)});
      return true;
    }
  };
  // The price of bringing a ring pet to a reinforcement level: the equipment price's
  // fields (at most two ingredient lines) plus the ring pet material (index 0) it uses.
  struct reinforcement_ring_pet_data : reinforcement_data {
    int32_t need_ring_pet_material = 0;
  };
  // Ingredients a disassembly yielded, by type: a 3, b 2, c 1, d 0.
  struct disassemble_result_data {
    int32_t count_type_a = 0;
    int32_t count_type_b = 0;
    int32_t count_type_c = 0;
    int32_t count_type_d = 0;
    // (type, count) of every type won, in the order A, B, C, D.
    std::vector<std::pair<int32_t, int32_t>> item_vec() const {
      std::vector<std::pair<int32_t, int32_t>> out;
      const int32_t counts[] = {count_type_a, count_type_b, count_type_c, count_type_d};
      for (int32_t i = 0; i < 4; ++i)
        if (counts[i] > 0) out.emplace_back(3 - i, counts[i]);
      return out;
    }
  };
  struct sell_result_data {
    double gold = 0;
  };

  virtual ~blacksmith_service() = default;

  // The price of bringing an item of a grade (0 to 4) to a level (1 and up); none outside
  // those.
  virtual std::optional<reinforcement_data> make_reinforcement_data(int32_t in_grade, int32_t in_level) = 0;
  // 1: no price, no needs, or an ingredient short (tested first); 2: the wallet does not
  // cover the cost; 0: both covered.
  virtual int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>& in_price) = 0;
  // Raises the item's level by one, paying its price; false when it was not done.
  virtual bool reinforcement(int32_t in_inventory_index) = 0;
  // One item taken off every wearer and broken down; none for no item or a locked one.
  virtual std::optional<disassemble_result_data> disassemble(int32_t in_inventory_index) = 0;
  // A list broken down (locked, unique and record-less items skipped); none for an
  // empty list.
  virtual std::optional<disassemble_result_data> disassemble_using_vec(
      const std::vector<int32_t>& in_inventory_indexes) = 0;
  // The disassembly confirmation of one item; the callback runs when confirmed. False and
  // no popup for a negative index, no callback, no item or no record.
  virtual bool show_disassemble_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) = 0;
  virtual std::optional<sell_result_data> sell(int32_t in_inventory_index) = 0;
  virtual std::optional<sell_result_data> sell_using_vec(const std::vector<int32_t>& in_inventory_indexes) = 0;
  // The sale confirmation of one item; the callback runs when confirmed. False and no
  // popup for a negative index, no callback or no item.
  virtual bool show_sell_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) = 0;
  // Re-rolls an item's stat values (type 0), all its stats (1) or its abilities (2).
  virtual bool reset_option(int32_t in_reset_type, int32_t in_inventory_index) = 0;
  // Crafts the product of a recipe.
  virtual bool make(int32_t in_recipe_index) = 0;
  // The ring pet jobs, ring pets named by their index in the ring pet inventory. The
  // price of a grade (0 normal, 1 unique) at a level (1 and up); none outside those.
  virtual std::optional<reinforcement_ring_pet_data> make_reinforcement_ring_pet_data(int32_t in_grade,
                                                                                      int32_t in_level) = 0;
  // 3: ring pet material short (tested first); 1: no price or an ingredient short; 2: the
  // wallet does not cover the cost; 0: all covered.
  virtual int32_t is_enable_reinforcement_ring_pet_using_data(
      const std::optional<reinforcement_ring_pet_data>& in_price) = 0;
  virtual bool reinforcement_ring_pet(int32_t in_inventory_index) = 0;
  virtual std::optional<disassemble_result_data> disassemble_ring_pet(int32_t in_inventory_index) = 0;
  virtual std::optional<disassemble_result_data> disassemble_ring_pet_using_vec(
      const std::vector<int32_t>& in_inventory_indexes) = 0;
  virtual std::optional<sell_result_data> sell_ring_pet(int32_t in_inventory_index) = 0;
  virtual std::optional<sell_result_data> sell_ring_pet_using_vec(const std::vector<int32_t>& in_inventory_indexes) = 0;
  virtual bool show_sell_ring_pet_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) = 0;
  // The blacksmith as a sender of its events.
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_blacksmith_service : public blacksmith_service {
 public:
  std::optional<reinforcement_data> make_reinforcement_data(int32_t, int32_t) override { return std::nullopt; }
  int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>&) override { return 1; }
  bool reinforcement(int32_t) override { return false; }
  std::optional<disassemble_result_data> disassemble(int32_t) override { return std::nullopt; }
  std::optional<disassemble_result_data> disassemble_using_vec(const std::vector<int32_t>&) override {
    return std::nullopt;
  }
  bool show_disassemble_confirm_popup(int32_t, std::function<void()>) override { return false; }
  std::optional<sell_result_data> sell(int32_t) override { return std::nullopt; }
  std::optional<sell_result_data> sell_using_vec(const std::vector<int32_t>&) override { return std::nullopt; }
  bool show_sell_confirm_popup(int32_t, std::function<void()>) override { return false; }
  bool reset_option(int32_t, int32_t) override { return false; }
  bool make(int32_t) override { return false; }
  std::optional<reinforcement_ring_pet_data> make_reinforcement_ring_pet_data(int32_t, int32_t) override {
    return std::nullopt;
  }
  int32_t is_enable_reinforcement_ring_pet_using_data(const std::optional<reinforcement_ring_pet_data>&) override {
    return 1;
  }
  bool reinforcement_ring_pet(int32_t) override { return false; }
  std::optional<disassemble_result_data> disassemble_ring_pet(int32_t) override { return std::nullopt; }
  std::optional<disassemble_result_data> disassemble_ring_pet_using_vec(const std::vector<int32_t>&) override {
    return std::nullopt;
  }
  std::optional<sell_result_data> sell_ring_pet(int32_t) override { return std::nullopt; }
  std::optional<sell_result_data> sell_ring_pet_using_vec(const std::vector<int32_t>&) override { return std::nullopt; }
  bool show_sell_ring_pet_confirm_popup(int32_t, std::function<void()>) override { return false; }
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(blacksmith_service, blacksmith, "contents/equipment/equipment_installer.h")

}  // namespace vesk::logic::services
