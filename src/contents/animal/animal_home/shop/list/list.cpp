/*
 * Turns the shop manager's offers into the sorted entries that the rows display. make() rebuilds
 * the offers, filters and sorts them, and hands them to the base list, which gets its row objects
 * from make_item(). Each call starts over from the managers, so a bought offer drops out on the
 * next make().
 */
#include "contents/animal/animal_home/shop/list/list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "contents/animal/animal_home/shop/list/item.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "ui/common/align_btn/obj/align_data.h"

namespace vesk::contents::animal::animal_home::shop::list {

namespace animal_logic = vesk::obj::animal::logic;
using offer_ptr = std::shared_ptr<animal_logic::info::animal_shop_info>;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : kept_place_list(in_owner, std::move(in_viewport), SPRITES, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // A rebuild keeps the view where it was (pulled back into range when the list got
  // shorter), so buying or sorting does not jump to the top.
  const auto* align = std::any_cast<::vesk::ui::common::align_btn::obj::align_data>(&in_data);
  // The pointer form of any_cast gives null for an empty or differently typed value, so this case
  // refills with no entries and reports success.
  if (!align) {
    (void)refill_kept(in_atlas, std::nullopt);
    return true;
  }
  auto& offers = animal_logic::info::animal_shop_info_manager::getInstance();
  (void)offers.remake();
  const auto& owned = animal_logic::info::animal_info_manager::getInstance();
  std::vector<offer_ptr> shown;
  for (int index : offers.index_vec()) {
    auto offer = offers.get_item(index);
    // An offer is kept only if the manager has it, it is not bought yet and its animal is owned.
    // The null check also lets the sort below dereference every pointer.
    if (offer && !offer->did_buy() && owned.get_item(offer->animal_index())) shown.push_back(std::move(offer));
  }
  const bool by_cost = align->type() == 1;
  const bool ascending = align->sort() == 0;
  // The comparison is strict in both directions, as the sort requires, and ties keep the manager's
  // order. Pay types 5, 1, 5 in descending order give the first 5, the second 5, then 1.
  std::stable_sort(shown.begin(), shown.end(), [by_cost, ascending](const offer_ptr& in_a, const offer_ptr& in_b) {
    const int a = by_cost ? in_a->cost_type() : in_a->animal_index();
    const int b = by_cost ? in_b->cost_type() : in_b->animal_index();
    return ascending ? a < b : a > b;
  });
  // Each entry wraps an offer_ptr, the exact type item::set_info() casts to; another pointer type
  // here would leave the rows without offers.
  std::vector<std::any> entries(shown.begin(), shown.end());
  return refill_kept(in_atlas, entries);
}

}  // namespace vesk::contents::animal::animal_home::shop::list
