#pragma once
// The animal piece shop: its drawn offers by number (in store order), each bought at
// most once; the set stays until the daily reset or a reset of all saved data empties
// it. Saved at once in the "animal_shop" group; sends "buy" after every purchase.
// Process-wide; clear() for tests.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::animal::logic::info {

class animal_shop_info;

class animal_shop_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_BUY = "buy";
  // The kinds offered for every animal, in candidate order.
  struct offer_kind {
    int cost_type;
    int value;
  };
  static constexpr offer_kind OFFER_KINDS[] = {{5, 1}, {6, 1}, {1, 1}, {1, 5}, {4, 1}, {4, 5}};
  static constexpr int ANIMAL_COUNT = 8;

  static animal_shop_info_manager& getInstance();

  // False while the shop holds offers (unless the test switch is on).
  bool remake();
  // Checks the offer, its bought flag and the animal's ownership before it pays.
  bool buy(int in_index);
  bool did_buy(int in_index) const;
  std::shared_ptr<animal_shop_info> get_item(int in_index) const;
  bool reset();
  // The offers bought, by number: what the day's reset is about to empty.
  std::vector<int> bought() const;
  // The day's reset done again over a loaded copy, in_seen the offers the take saw bought: a
  // copy that bought an offer since bought it in the new day, and keeps its set with its buys
  // (a fresh set would sell that day's pieces twice); any other copy's set is emptied.
  bool reset_again(const nlohmann::json& in_seen);
  bool save();
  // Keyed by offer number in decimal, in store order.
  nlohmann::ordered_json save_info() const;
  // The offers in the order of the object's keys.
  bool load_info(const nlohmann::ordered_json& in_obj);
  bool load_info(const nlohmann::json& in_obj);
  const std::vector<int>& index_vec() const { return index_vec_; }

  void clear();

 private:
  animal_shop_info_manager() = default;
  void add(std::shared_ptr<animal_shop_info> in_info);
  static void show_fail(std::uint32_t in_text_id);

  std::map<int, std::shared_ptr<animal_shop_info>> items_;
  std::vector<int> index_vec_;
};

}  // namespace vesk::obj::animal::logic::info
