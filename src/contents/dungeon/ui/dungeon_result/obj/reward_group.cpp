/*
 * Lays out a list of reward records as a centred row of icons and connects those with a detail
 * window to the window holding the row. refresh() replaces the items, and join_icon() registers
 * each pair of place and window once. The registered functions look the icon up by its place when
 * they are called, so they keep working after the items have been replaced.
 */
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "contents/dungeon/ui/dungeon_result/obj/reward_item.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

using ::vesk::obj::reward::logic::reward_data;

std::shared_ptr<reward_group> reward_group::create(std::shared_ptr<platform::texture_atlas> in_atlas, joiner in_join) {
  return platform::make_node<reward_group>(std::move(in_atlas), std::move(in_join));
}

// An odd count centres the middle item on 337 and steps left from there: three items start 116
// further left than one. An even count puts the gap in the middle: two items give 337 - 8 - 116 +
// 16 = 229, so they stand at 229 and 345.
double reward_group::first_x(std::size_t in_count) {
  const double n = static_cast<double>(in_count);
  const double x =
      in_count % 2 == 1 ? CENTER_X - reward_item::WIDTH / 2 - STEP * (n - 1) / 2 : CENTER_X - 8 - STEP * n / 2 + 16;
  return std::round(x);
}

// joined_ is left alone, since the joins outlast the items and must not be made twice.
void reward_group::clear_items() {
  for (auto& i : items_) ::vesk::ui::util::gpu::util::clear_sprite(i);
  items_.clear();
}

bool reward_group::refresh(const nlohmann::json* in_rewards) {
  // This check comes before clear_items(), so a null or non-array list leaves the current row
  // standing.
  if (!in_rewards || !in_rewards->is_array()) return false;
  clear_items();
  if (in_rewards->empty()) return false;
  const bool alone = in_rewards->size() == 1;
  double x = first_x(in_rewards->size());
  for (const auto& r : *in_rewards) {
    // A skipped entry takes no slot: x does not advance, and a place counts items made, not list
    // entries.
    if (!r.is_object()) continue;
    // Absent keys fall back to type and index -1, value 0 and ratio 1.
    const reward_data data(r.value(reward_data::KEY_TYPE, -1), r.value(reward_data::KEY_INDEX, -1),
                           r.value(reward_data::KEY_VALUE, 0.0), r.value(reward_data::KEY_RATIO, 1.0));
    auto item = reward_item::create(atlas_, data, alone);
    item->set_x(static_cast<float>(x));
    add_child(item);
    items_.push_back(item);
    // The item must already be in items_, because join_icon() finds it there by its place.
    join_icon(items_.size() - 1);
    x += STEP;
  }
  return true;
}

void reward_group::join_icon(std::size_t in_place) {
  const auto& item = items_[in_place];
  if (!item->detail()) return;
  const unsigned opens = item->detail()->kind;
  // The name says the place and the window, so an icon of a later refresh at the same place
  // that opens the same window runs the same join, and one opening another window its own.
  std::string name = "reward_" + std::to_string(in_place) + "_" + std::to_string(opens);
  // Set even when the join already exists, since an item made by a refresh needs the name for its
  // tap to run that join.
  item->set_join_name(name);
  // For example, place 0 with window 5 gives "reward_0_5". A refresh with the same pair finds the
  // name in joined_ and stops here, while window 7 at that place gives "reward_0_7" and a new
  // join.
  if (!join_ || !joined_.insert(name).second) return;
  std::weak_ptr<reward_group> weak = std::static_pointer_cast<reward_group>(shared_from_this());
  // Answers null once the row is gone, the place is past the end or the icon there opens a
  // different window, so an old join never acts on the wrong reward.
  const auto at = [weak, in_place, opens]() -> std::shared_ptr<reward_item> {
    auto self = weak.lock();
    if (!self || in_place >= self->items_.size()) return nullptr;
    const auto& icon = self->items_[in_place];
    return icon && icon->detail() && icon->detail()->kind == opens ? icon : nullptr;
  };
  join_({std::move(name),
         [at]() -> std::shared_ptr<platform::display_object> {
           auto icon = at();
           return icon ? icon->touch_target() : nullptr;
         },
         opens,
         [at] {
           auto icon = at();
           return icon ? icon->detail()->arg : std::any();
         }});
}

// Clearing join_ releases what the joiner captured. Joins already handed out find no item
// afterwards and answer null or an empty argument.
void reward_group::dispose() {
  if (is_disposed()) return;
  clear_items();
  atlas_.reset();
  join_ = nullptr;
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
