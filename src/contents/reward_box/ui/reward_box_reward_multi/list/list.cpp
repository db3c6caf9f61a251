/*
 * Orders the rewards and turns them into rows. make sorts a copy of the given list with less,
 * wraps each record in a std::any and passes them to fill, while make_item supplies the row
 * objects.
 */
#include "contents/reward_box/ui/reward_box_reward_multi/list/list.h"

#include <algorithm>

#include "contents/equipment/api/equipment_grades.h"
#include "contents/reward_box/ui/reward_box_reward_multi/list/item.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list {

namespace {
// Has to match reward_enum::TYPE_EQUIPMENT, which the row colours and the merge use, or equipment
// would be sorted by other rules than it is drawn by.
constexpr int32_t TYPE_EQUIPMENT = 5;
}

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listv(in_owner, std::move(in_viewport), 13, 0, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

// A strict ordering: equal records, or two missing ones, give false both ways, as std::stable_sort
// requires. For example, equipment of grade 1, a type 1 reward and equipment of grade 3 come out
// as type 1, grade 3, grade 1.
bool list::less(const std::shared_ptr<::vesk::obj::reward::logic::reward_data>& in_a,
                const std::shared_ptr<::vesk::obj::reward::logic::reward_data>& in_b) {
  if (!in_a || !in_b) return in_a && !in_b;
  const bool a_eq = in_a->type() == TYPE_EQUIPMENT;
  const bool b_eq = in_b->type() == TYPE_EQUIPMENT;
  if (a_eq != b_eq) return b_eq;
  if (!a_eq) return in_a->type() < in_b->type();
  auto& grades = ::vesk::contents::equipment::api::grades();
  const int32_t ga = grades.get_grade(in_a->index());
  const int32_t gb = grades.get_grade(in_b->index());
  if (ga < 0 || gb < 0) return ga >= 0 && gb < 0;
  return ga > gb;
}

void list::sort(reward_list& io_list) { std::stable_sort(io_list.begin(), io_list.end(), less); }

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* d = std::any_cast<reward_list>(&in_data);
  if (!in_atlas || !d || d->empty()) return false;
  // Sorting works on this copy, so the caller's list keeps its order.
  reward_list rows = *d;
  sort(rows);
  std::vector<std::any> entries;
  // Each entry holds the shared_ptr type that item::set_info casts to; any other type would be
  // refused there.
  for (const auto& row : rows) entries.emplace_back(row);
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list
