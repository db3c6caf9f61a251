#pragma once
// The live projectiles of one battle stage, drawn over the units: each announced shot
// becomes a projectile (pooled by bullet type and reused), is advanced every battle
// frame, and its arrival is passed on as "event_hurt_target" (payload bullet_obj_ptr,
// sent on the list). An invisible shot only waits its delay (real time) and reports
// its hit. A delayed hit holds the list weakly: a disposed list sends nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "obj/bullet/logic/data/bullet_obj_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::bullet::ui {

namespace item {
class bullet_abstract;
}
class bullet_pool;
class bullet_factory;

class bullet_list : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HURT_TARGET = "event_hurt_target";

  static std::shared_ptr<bullet_list> create();
  ~bullet_list() override;

  bool make_item(const logic::data::bullet_obj_ptr& in_data);
  // Elapsed battle seconds (already times the game speed); false for an empty list.
  bool update(double in_elapsed);
  // Drops every live projectile without a hit; the pool stays.
  bool reset();
  void dispose() override;

  // The live list; empty slots (null) may stand between updates.
  const std::vector<std::shared_ptr<item::bullet_abstract>>& vec() const { return vec_; }
  const bullet_pool& pool() const { return *pool_; }

 protected:
  bullet_list();

 private:
  void send_hit(const logic::data::bullet_obj_ptr& in_data, double in_delay);
  void listen(const std::shared_ptr<item::bullet_abstract>& in_item);
  void on_complete(item::bullet_abstract* in_item);
  void drop(const std::shared_ptr<item::bullet_abstract>& in_item);

  std::vector<std::shared_ptr<item::bullet_abstract>> vec_;
  std::unique_ptr<bullet_pool> pool_;
  std::unique_ptr<bullet_factory> factory_;
};

}  // namespace vesk::obj::bullet::ui
