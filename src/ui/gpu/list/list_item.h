#pragma once
// Base of the row objects of the recycling lists: one per data entry; it builds its own
// layer once and moves that layer into whichever row sprite of the pool shows it. Row
// kinds give their width and height and fill set_info, refresh, reset, reset_for_moving.
#include <any>
#include <memory>

#include "ui/gpu/visual_component.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::gpu::list {

class list;

class list_item : public visual_component {
 public:
  list_item(std::shared_ptr<platform::texture_atlas> in_atlas, list* in_owner);
  ~list_item() override;

  bool add_parent(const std::shared_ptr<platform::display_object_container>& in_sprite);
  bool remove_parent(bool in_need_reset);
  virtual bool set_info(const std::any& in_data);
  virtual bool refresh();
  virtual bool reset();
  virtual bool reset_for_moving();
  virtual bool clear();
  // Throw std::logic_error "[list_item] You should set width" / "... height" in the base.
  virtual double width() const;
  virtual double height() const;
  bool enable_click_list() const;
  bool is_strong_auto_move() const;

  unsigned move(int32_t, int32_t) override { return 0; }
  platform::display_object_container* sprite() const override;
  platform::display_object_container* mask() const override { return nullptr; }
  const std::shared_ptr<platform::display_object_container>& layer() const { return layer_; }

 protected:
  // Builds the layer's contents (called once, when the layer is made).
  virtual void init() {}

  std::shared_ptr<platform::texture_atlas> atlas_;
  list* owner_;
  std::shared_ptr<platform::display_object_container> layer_;
  std::weak_ptr<platform::display_object_container> sprite_;
};

// A row kind of one fixed size, in_w x in_h: its WIDTH and HEIGHT and the two answers.
template <int in_w, int in_h>
class sized_list_item : public list_item {
 public:
  static constexpr double WIDTH = in_w;
  static constexpr double HEIGHT = in_h;

  using list_item::list_item;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
};

}  // namespace vesk::ui::gpu::list
