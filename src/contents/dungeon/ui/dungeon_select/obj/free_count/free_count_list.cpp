/*
 * Draws the row of free-entry marks by throwing away the old images and building a new set from
 * the cooltime manager's current count and maximum. imgs_ and marks_ are filled and emptied
 * together, so the same index means the same mark in both.
 */
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count_list.h"

#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "platform/display/image.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

std::shared_ptr<free_count_list> free_count_list::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  return platform::make_node<free_count_list>(std::move(in_atlas));
}

void free_count_list::clear_marks() {
  for (auto& i : imgs_) ::vesk::ui::util::gpu::util::clear_img(i, false);
  imgs_.clear();
  marks_.clear();
}

bool free_count_list::refresh() {
  clear_marks();
  auto& pool = logic::dungeon_cooltime_manager::getInstance();
  const int max = static_cast<int>(pool.max_count());
  const int count = static_cast<int>(pool.count());
  // With a maximum of 5 and a count of 2, the marks land at x = -152, -114, -76, -38 and 0, and
  // the first two use the "on" picture. A maximum of 0 leaves the row empty.
  for (int i = 0; i < max; ++i) {
    const bool full = i < count;
    // The last mark stands at the origin; the row grows leftwards.
    const double x = -GAP * (max - 1 - i);
    imgs_.push_back(dungeon_select_util::img(this, atlas_, full ? "free_count/on" : "free_count/off", x, 0, 34, 34));
    marks_.push_back(full);
  }
  return true;
}

void free_count_list::dispose() {
  if (is_disposed()) return;
  clear_marks();
  atlas_.reset();
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
