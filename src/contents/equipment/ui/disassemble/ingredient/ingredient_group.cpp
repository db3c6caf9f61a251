/*
 * Fills a fixed pool of slots and centres the used ones. Both fill methods hide every slot, take
 * hidden ones in order and finish in layout, which positions whatever is visible. A slot's visible
 * flag is the only record of whether it is in use, so a fill that did not hide the slots first
 * would run out of them.
 */
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"

#include "contents/equipment/ui/disassemble/ingredient/ingredient_item.h"

namespace vesk::contents::equipment::ui::disassemble::ingredient {

namespace {

struct range {
  int32_t type, min, max;
};

}  // namespace

ingredient_group::ingredient_group(double in_center_x, double in_offset_x)
    : center_x_(in_center_x), offset_x_(in_offset_x) {
  for (int i = 0; i < SLOT_COUNT; ++i) {
    auto item = platform::make_node<ingredient_item>();
    item->hide();
    add_child(item);
    items_.push_back(item);
  }
}

void ingredient_group::hide_all() {
  for (auto& item : items_) item->hide();
}

ingredient_item* ingredient_group::take_slot() {
  for (auto& item : items_) {
    if (item->visible()) continue;
    item->show();
    return item.get();
  }
  return nullptr;
}

bool ingredient_group::set_info(int32_t in_grade) {
  hide_all();
  // What one item of the grade can give, matching the blacksmith's draw.
  static const std::vector<range> by_grade[] = {
      {{0, 1, 3}}, {{0, 0, 3}, {1, 0, 1}}, {{1, 0, 3}, {2, 0, 1}}, {{2, 1, 3}}, {{2, 1, 3}}};
  if (in_grade < 0 || in_grade > 4) return false;
  const auto& rows = by_grade[in_grade];
  // The result of take_slot is used unchecked, so a grade may list at most SLOT_COUNT rows. Grade
  // 1, for example, fills two slots: type 0 with 0 to 3 and type 1 with 0 to 1.
  for (const auto& r : rows) take_slot()->set_info(r.type, r.min, r.max);
  layout(static_cast<int>(rows.size()));
  return true;
}

bool ingredient_group::set_info_using_data(const std::optional<result_data>& in_data) {
  hide_all();
  if (!in_data) return false;
  // Here min carries the count and max is unused. Counts of 0, 2, 0 and 5 for A to D fill two
  // slots, type 2 with 2 and type 0 with 5.
  const range counts[] = {{3, in_data->count_type_a, 0},
                          {2, in_data->count_type_b, 0},
                          {1, in_data->count_type_c, 0},
                          {0, in_data->count_type_d, 0}};
  int filled = 0;
  for (const auto& c : counts) {
    if (c.min < 1) continue;
    take_slot()->set_info(c.type, c.min, c.min);
    ++filled;
  }
  if (filled == 0) return false;
  layout(filled);
  return true;
}

// in_count must equal the number of visible slots, or the row sits off centre. Two slots at a
// pitch of 76 are 56 + 76 = 132 wide, so around a centre of 100 they start at 34 and 110 and end
// at 166.
void ingredient_group::layout(int in_count) {
  const double width = ingredient_item::WIDTH + offset_x_ * (in_count - 1);
  double x = center_x_ - width / 2;
  for (auto& item : items_) {
    if (!item->visible()) continue;
    item->set_x(x);
    x += offset_x_;
  }
}

std::vector<std::shared_ptr<ingredient_item>> ingredient_group::shown_items() const {
  std::vector<std::shared_ptr<ingredient_item>> out;
  for (const auto& item : items_)
    if (item->visible()) out.push_back(item);
  return out;
}

void ingredient_group::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) platform::dispose(item);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::disassemble::ingredient
