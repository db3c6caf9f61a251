#pragma once
// The recycling list: one row object per data entry but a fixed pool of row sprites;
// as the content scrolls, the sprite that leaves one end moves to the other end and takes
// the next row object, so the number of display nodes stays fixed. The owner gives the
// viewport (a clipped node, see util::make_list_bg); the list adds its content layer to
// it. Layout kinds (listv, listvh, ...) override the layout hooks; screens override make.
// Sends "event_add_top_item_after_move" / "event_add_btm_item_after_move" with a
// list_add_item_info after a recycling step of a one-line layout.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/gpu/visual_component.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::gpu::list {

class list_item;
class list_owner_interface;

struct list_add_item_info {
  int current_top_index = 0;
  int item_size = 0;
};

class list : public platform::event_dispatcher, public visual_component {
 public:
  static constexpr const char* EVENT_ADD_TOP_ITEM_AFTER_MOVE = "event_add_top_item_after_move";
  static constexpr const char* EVENT_ADD_BTM_ITEM_AFTER_MOVE = "event_add_btm_item_after_move";
  static constexpr unsigned DEFAULT_MAX_ITEM_SPRITE_COUNT = 10;
  using container = platform::display_object_container;

  list(list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
       unsigned in_max_item_sprite_count = DEFAULT_MAX_ITEM_SPRITE_COUNT);
  ~list() override;

  void reset();
  void add(const std::shared_ptr<list_item>& in_row, const std::any& in_data);
  bool add_info(const std::any& in_data);
  virtual bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {});
  bool refresh();
  unsigned move(int32_t in_dx, int32_t in_dy) override;
  int get_item_index(const list_item* in_row) const;
  int last_item_index() const;
  virtual bool clear();
  bool show();
  bool hide();

  container* sprite() const override { return sprite_.get(); }
  container* mask() const override { return mask_.get(); }
  list_owner_interface* owner() const { return owner_; }

  // Read by screens and tests.
  double current_top() const { return current_top_; }
  double current_btm() const { return current_btm_; }
  int current_top_item_index() const { return current_top_item_index_; }
  int current_top_item_sprite_index() const { return current_top_item_sprite_index_; }
  unsigned info_index() const { return info_index_; }
  std::size_t item_count() const { return item_vec_.size(); }
  std::size_t item_sprite_count() const { return item_sprite_vec_.size(); }
  std::shared_ptr<list_item> get_item(int in_index) const;
  std::shared_ptr<container> get_item_sprite(int in_index) const;
  int visible_item_sprite_count() const;
  // Where the content layer stands on the scrolling axis.
  virtual double offset() const;

 protected:
  void calc_size();
  virtual void set_bound() {}
  virtual void refresh_pos() {}
  virtual void set_offset(double in_offset);
  // The row step on the scrolling axis.
  virtual double step() const { return item_height_; }
  unsigned check_out_of_region(bool in_use_event);
  virtual bool move_item_from_top_to_btm(bool) { return false; }
  virtual bool move_item_from_btm_to_top(bool) { return false; }
  int calc_btm_item_sprite_index(int in_top) const;
  void dispatch_event_add_item(const std::string& in_name);
  // Plain fill: add_info for each entry, add (with a row from make_item) when that fails.
  bool fill(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::vector<std::any>& in_entries);
  virtual std::shared_ptr<list_item> make_item(const std::shared_ptr<platform::texture_atlas>&) { return nullptr; }

  std::shared_ptr<container> sprite_;
  std::shared_ptr<container> mask_;
  unsigned max_item_sprite_count_;
  double current_top_ = 0;
  double current_btm_ = 0;
  double list_width_ = 0;
  double list_height_ = 0;
  double item_width_ = 0;
  double item_height_ = 0;
  int current_top_item_index_ = 0;
  int current_top_item_sprite_index_ = 0;
  unsigned info_index_ = 0;
  double gap_h_ = 0;
  double gap_v_ = 0;
  list_owner_interface* owner_;
  std::vector<std::shared_ptr<list_item>> item_vec_;
  std::vector<std::shared_ptr<container>> item_sprite_vec_;
};

}  // namespace vesk::ui::gpu::list
