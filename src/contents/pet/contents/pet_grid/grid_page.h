#pragma once
// A page of a pet window holding a pet grid under its sort control: the control starts
// on the page's starting kind (else its first), direction 1, and every change of kind
// or direction rebuilds the grid; while shown, its rows redraw on every "refresh" of the
// pet logic (a pet grown from its card). The concrete page names the pets and what a tap
// does (make_data). It borrows its window's atlas. Built with its window and disposed with it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "contents/pet/contents/pet_grid/list.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_pet;
}

namespace vesk::contents::pet::contents::pet_grid {

class grid_page : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 610;
  static constexpr double LIST_Y = 56;
  static constexpr double LIST_HEIGHT = 440;

  // Builds the grid and the sort control (once).
  void init_etc() override;
  // Rebuilds the grid with the control's kind and direction.
  bool make_grid();
  std::shared_ptr<list> grid() const;
  // The tap area of the first cell whose pet in_which takes while the cell's middle lies in the
  // grid's view; null when none does.
  std::shared_ptr<platform::display_object> tile_in_view(const std::function<bool(int32_t)>& in_which) const;
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_pet>& align() const { return align_; }
  // The pet of the cell tapped last (-1: none yet), which the holding window's joins give the
  // card or the brief.
  int32_t tapped_pet() const { return tapped_pet_; }
  void dispose() override;

 protected:
  // What a cell's tap does: keeps its pet as tapped, then runs the holding window's join
  // in_join. Const: called from the tap action entries() hands the grid.
  void open_tapped(int32_t in_pet, const char* in_join) const;
  // in_start_kind -1: the control's first kind.
  grid_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, int in_show_type, int in_start_kind = -1)
      : part_abstract(in_type, std::move(in_atlas)), show_type_(in_show_type), start_kind_(in_start_kind) {}
  // The pets and the tap action of the grid (the order is the grid's).
  virtual make_data entries() const = 0;
  // The grid's visible height (a page shows whole rows where it has the room).
  virtual double list_height() const { return LIST_HEIGHT; }
  // Called after each rebuild.
  virtual void after_make() {}
  // A change of the sort control's kind or direction.
  virtual void on_align() { (void)make_grid(); }
  bool add_event() override;
  bool remove_event() override;

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_pet> align_;

 private:
  int show_type_;
  int start_kind_;
  platform::listener_handle align_listener_;
  platform::listener_handle pet_listener_;
  // The tap's record, not the page's state: kept by the const tap action.
  mutable int32_t tapped_pet_ = -1;
};

}  // namespace vesk::contents::pet::contents::pet_grid
