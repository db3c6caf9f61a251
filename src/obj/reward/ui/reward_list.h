#pragma once
// The drop layer of a battle stage: the drops on the field, recycled when their pickup
// flight ends (coins back to the pool, the others disposed).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::reward::ui {

namespace item {
class reward_abstract;
}
class reward_factory;
class reward_pool;

class reward_list : public platform::display_object_container {
 public:
  ~reward_list() override;

  // Places a drop at the start point and fades it in there or moves it to the
  // destination (a straight fall or an arc); false when no drop could be made.
  bool make(int32_t in_type, int32_t in_index, double in_value, double in_start_x, double in_start_y, double in_dest_x,
            double in_dest_y, bool in_is_linear_move, double in_move_delay, const std::any& in_additional_info = {});
  // Drifts every drop by dx (the field scrolls); false for an empty layer.
  bool move(double in_dx);
  // Recycles every drop on the field; false for an empty layer.
  bool reset();
  // Disposes every drop and the pool; the layer is unusable afterwards.
  bool clear();
  void dispose() override;
  const std::vector<std::shared_ptr<item::reward_abstract>>& data() const { return data_; }
  const reward_pool* pool() const { return pool_.get(); }

 protected:
  reward_list();

 private:
  void recycle(const std::shared_ptr<item::reward_abstract>& in_item);

  std::vector<std::shared_ptr<item::reward_abstract>> data_;
  std::unique_ptr<reward_pool> pool_;
  std::unique_ptr<reward_factory> factory_;
};

}  // namespace vesk::obj::reward::ui
