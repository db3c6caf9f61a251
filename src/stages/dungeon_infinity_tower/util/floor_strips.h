#pragma once
// The tower's four strips of one scene layer (backgrounds or fields), stacked one floor
// apart: slot 0 the floor below, 1 the floor being fought, 2 and 3 the floors above. The
// strips are reused for every floor of a visit: a climb rotates the slots and moves the
// strips down instead of rebuilding them. Once every strip has loaded it lays them out
// at their slots and tells its owner. Held by the tower's background and field lists.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::stages::ingame_abstract::bg {
class bg_abstract;
}

namespace vesk::stages::dungeon_infinity_tower::util {

class floor_strips {
 public:
  static constexpr int SLOT_COUNT = 4;
  using strip_ptr = std::shared_ptr<ingame_abstract::bg::bg_abstract>;
  using maker = std::function<strip_ptr(int in_type)>;

  // in_start_y: the y of slot 0; every slot above stands one floor higher.
  floor_strips(double in_start_y, std::function<void()> in_on_all_loaded);
  ~floor_strips();
  floor_strips(const floor_strips&) = delete;
  floor_strips& operator=(const floor_strips&) = delete;

  // A filled slot's strip is asked for the type (true: it already shows it). Else the
  // slot is the next one to fill: a strip from in_make goes on top of in_layer and is
  // appended (false: loading). False for a negative slot or type, or without a layer.
  bool set_item(int in_slot, int in_type, platform::display_object_container* in_layer, const maker& in_make);
  // Every strip at its slot's y (x 0); false when empty.
  bool reset();
  bool move_y(double in_distance);
  // Slot 1 becomes 0, 2 becomes 1, 3 becomes 2, and the strip of slot 0 is reused as 3.
  bool rotate();
  bool is_loaded() const;
  // Every strip taken off its layer and disposed.
  void clear();

  double slot_y(int in_slot) const { return slot_y(start_y_, in_slot); }
  static double slot_y(double in_start_y, int in_slot);
  const std::vector<strip_ptr>& items() const { return items_; }

 private:
  void on_item_loaded();

  double start_y_;
  std::function<void()> on_all_loaded_;
  std::vector<strip_ptr> items_;
  std::vector<platform::listener_handle> handles_;
};

// A scene layer's list of the four floor strips: the list kind (Base: the background or
// the field list) with its strips held by floor_strips. Reports Base's
// "event_complete_load" once every strip has loaded, after laying them out. The kind
// makes the strips and says on which layer each slot's strip stands.
template <class Base>
class floor_strip_list : public Base {
 public:
  static constexpr int SLOT_COUNT = floor_strips::SLOT_COUNT;
  using layer_ptr = std::shared_ptr<platform::display_object_container>;

  bool set_prev_item(int in_type) { return set_item(0, in_type); }
  bool set_normal_item(int in_type) { return set_item(1, in_type); }
  bool set_high_item(int in_type) { return set_item(2, in_type); }
  bool set_sub_item(int in_type) { return set_item(3, in_type); }
  // Makes the slot's strip (appended: the slots are filled in order) or asks the strip
  // for the type; true when the slot already shows it. False for a negative slot or
  // type, without a layer for the slot, or once disposed.
  bool set_item(int in_slot, int in_type) {
    if (this->is_disposed()) return false;
    return strips_.set_item(in_slot, in_type, layer_of(strips_.items().size()).get(),
                            [this](int in_strip_type) { return make_strip(in_strip_type); });
  }
  // Every strip at its slot's y; false when empty.
  bool reset() override { return strips_.reset(); }
  bool move_y(double in_distance) { return strips_.move_y(in_distance); }
  // Slot 1 becomes 0, 2 becomes 1, 3 becomes 2, and the strip of slot 0 is reused as 3.
  virtual bool set_next_floor() { return strips_.rotate(); }
  bool is_loaded() const override { return strips_.is_loaded(); }
  void dispose() override {
    if (this->is_disposed()) return;
    strips_.clear();
    Base::dispose();
  }

  const std::vector<floor_strips::strip_ptr>& items() const { return strips_.items(); }

 protected:
  explicit floor_strip_list(double in_start_y)
      : strips_(in_start_y, [this] { this->dispatch_event_with(Base::EVENT_COMPLETE_LOAD); }) {}
  // The strip of a type, not yet on a layer.
  virtual floor_strips::strip_ptr make_strip(int in_type) = 0;
  // The layer the strip of a slot stands on; the list itself unless the kind says otherwise.
  virtual layer_ptr layer_of(size_t /*in_slot*/) {
    return std::static_pointer_cast<platform::display_object_container>(this->shared_from_this());
  }

 private:
  floor_strips strips_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::util
