#pragma once
// A list of pickable cells (pick_cell.h) that keeps one picked cell: picking another
// drops the cover of the last, a rebuild or a clear forgets the pick, and the kind says
// what a pick announces. Also the order of the sort control for stat items and the
// grid of owned stat items that keeps it.
#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "contents/equipment/ui/pick/pick_cell.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::contents::equipment::ui::pick {

// Sorts in_items (pointers to owned stat items) stably by the control's kind (grade or
// reinforcement level) and direction (0: ascending).
template <class T>
void sort_by_align(std::vector<T>& in_items, const ::vesk::ui::common::align_btn::obj::align_data& in_align) {
  const bool by_lv = in_align.type() == ::vesk::ui::common::align_btn::align_btn_equipment::TYPE_REINFORCEMENT_LV;
  const bool ascending = in_align.sort() == 0;
  std::stable_sort(in_items.begin(), in_items.end(), [by_lv, ascending](const auto& in_a, const auto& in_b) {
    const int32_t a = by_lv ? in_a->reinforcement_lv() : in_a->grade();
    const int32_t b = by_lv ? in_b->reinforcement_lv() : in_b->grade();
    return ascending ? a < b : a > b;
  });
}

template <class Cell, class List>
class pick_list : public List, public pick_owner {
 public:
  using List::List;

  // Picks the cell and announces it; a cell already picked is announced again only
  // where the kind repeats (repeats_), and is otherwise left as it is (true).
  bool select(Cell* in_cell) {
    if (!in_cell) return false;
    if (in_cell == selected_ && !repeats_) return true;
    if (selected_ && selected_ != in_cell) selected_->unselect();
    in_cell->select();
    selected_ = in_cell;
    announce(*in_cell);
    return true;
  }
  bool unselect() {
    if (!selected_) return false;
    selected_->unselect();
    selected_ = nullptr;
    return true;
  }
  bool clear() override {
    selected_ = nullptr;
    return List::clear();
  }
  Cell* selected() const { return selected_; }

 protected:
  // The start of a rebuild, which may put another item in the picked cell: the pick
  // goes, the list empties, and in_data is read as the kind's request (null for none).
  template <class Request>
  const Request* restart(const std::any& in_data) {
    unselect();
    this->reset();
    return std::any_cast<Request>(&in_data);
  }
  // The first cell for which in_match holds, or null.
  template <class Match>
  Cell* find_cell(Match in_match) const {
    for (std::size_t i = 0; i < this->item_count(); ++i) {
      auto* cell = dynamic_cast<Cell*>(this->get_item(static_cast<int>(i)).get());
      if (cell && in_match(*cell)) return cell;
    }
    return nullptr;
  }
  virtual void announce(Cell& in_cell) = 0;
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return std::make_shared<Cell>(in_atlas, this, this);
  }
  bool pick(pick_cell* in_cell) override { return select(static_cast<Cell*>(in_cell)); }

  bool repeats_ = false;
  Cell* selected_ = nullptr;
};

// The grid of owned stat items (the equipment of one type, the ring pets): Columns cells
// to a row over 8 recycled rows, 4 apart, one cell per item in the sort control's order,
// padded with empty slots to Count. The cell (Cell) tells the inventory index it shows.
template <class Cell, unsigned Columns, unsigned Count>
class item_grid : public pick_list<Cell, ::vesk::ui::gpu::list::listvh> {
 public:
  static constexpr unsigned COLUMNS = Columns;
  static constexpr unsigned ROWS = 8;
  static constexpr unsigned DEFAULT_ITEM_COUNT = Count;
  static constexpr double GAP = 4;

  item_grid(::vesk::ui::gpu::list::list_owner_interface* in_owner,
            std::shared_ptr<platform::display_object_container> in_viewport)
      : pick_list<Cell, ::vesk::ui::gpu::list::listvh>(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP) {}

  // The cell showing that owned item, or null.
  Cell* cell_of(int32_t in_inventory_index) const {
    if (in_inventory_index < 0) return nullptr;
    return this->find_cell(
        [in_inventory_index](const Cell& in_cell) { return in_cell.inventory_index() == in_inventory_index; });
  }

 protected:
  // Fills the grid with in_items (owned stat items) in in_align's order, each cell's data
  // made by in_entry, then in_empty up to Count.
  template <class Item, class Entry>
  bool fill_sorted(const std::shared_ptr<platform::texture_atlas>& in_atlas, std::vector<Item> in_items,
                   const ::vesk::ui::common::align_btn::obj::align_data& in_align, Entry in_entry,
                   const std::any& in_empty) {
    sort_by_align(in_items, in_align);
    std::vector<std::any> entries;
    for (const auto& item : in_items) entries.emplace_back(in_entry(item));
    while (entries.size() < DEFAULT_ITEM_COUNT) entries.push_back(in_empty);
    return this->fill(in_atlas, entries);
  }
};

}  // namespace vesk::contents::equipment::ui::pick
