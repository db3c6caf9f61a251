/*
 * Stacks up to five ability lines, reusing the same items for each new list. A refill hides them
 * all, then gives each accepted entry the next slot, placed below the measured text of the one
 * before. The overall height is read back from the items' positions and visibility, so no count is
 * stored.
 */
#include "ui/common/special_ability/ability_group.h"

#include "logic/ability/ability_stat_lv_data.h"
#include "ui/common/special_ability/ability_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::special_ability {

std::shared_ptr<ability_group> ability_group::create(const std::shared_ptr<platform::texture>& in_check) {
  auto out = platform::make_node<ability_group>();
  out->build(in_check);
  return out;
}

void ability_group::build(const std::shared_ptr<platform::texture>& in_check) {
  for (int i = 0; i < COUNT; ++i) {
    items_[i] = ability_item::create(in_check);
    items_[i]->set_y(static_cast<float>(i * 36));
    add_child(items_[i]);
  }
}

bool ability_group::set_info(const std::vector<logic::ability::ability_stat_lv_data>* in_entries, int32_t in_level,
                             uint32_t in_color, const std::string& in_label, int32_t in_skill_index) {
  for (auto& item : items_) item->hide();
  if (!in_entries || in_entries->empty()) return false;
  double y = 0;
  int used = 0;
  for (const auto& entry : *in_entries) {
    if (used >= COUNT) break;
    auto& item = items_[used];
    // A refused entry uses up no slot, so the next one leaves no hole.
    if (!item->set_info(&entry, in_level, in_color, in_label, in_skill_index)) continue;
    item->set_y(static_cast<float>(y));
    item->show();
    // Texts 20 and 40 px tall put the first three lines at y 0, 26 and 72.
    y += item->text_height() + LINE_GAP;
    ++used;
  }
  return true;
}

double ability_group::text_height() const {
  // Slots fill from the front, so the last visible one is also the lowest.
  for (int i = COUNT - 1; i >= 0; --i)
    if (items_[i]->visible()) return items_[i]->y() + items_[i]->text_height();
  return 0;
}

ability_item* ability_group::get_item(int in_i) const {
  return in_i >= 0 && in_i < COUNT ? items_[in_i].get() : nullptr;
}

void ability_group::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) {
    if (item) item->dispose();
    item = util::gpu::util::clear_sprite(item);
  }
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::special_ability
