#pragma once
// The shots the battle benches keep in flight: straight and curved pictures and frame
// animations (bullet types 0, 7, 40, 45 in turn) from a shooter to a target so far
// away that none lands during a measurement. A shot_field also owns the fake clock,
// the two bench units and the bullet list that makes the shots, and leaves the
// clock, timers and disposed nodes clean when it goes.
#include <memory>

#include "bench_unit.h"
#include "logic/enums.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/event_loop.h"
#include "platform/display/display_object.h"

namespace vesk::bench {

inline constexpr double FAR_X = 5e8;

inline void fire_shots(const std::shared_ptr<obj::unit::unit>& in_from, const std::shared_ptr<obj::unit::unit>& in_to,
                       int in_count) {
  auto& bm = obj::bullet::logic::bullet_manager::getInstance();
  const int types[] = {0, 7, 40, 45};
  for (int i = 0; i < in_count; ++i)
    bm.make_bullet(in_from, in_to, 10, 10, 0, types[i % 4], 0, 0, -1, nullptr, 0, 0, 0, false, 0, 0, false, false, 0,
                   false);
}

class shot_field {
 public:
  explicit shot_field(int in_shots) : clock_(platform::install_fake_clock()) {
    logic::enums::WIDTH = 1360;
    from_->start(100, 400);
    to_->start(FAR_X, 400);
    list_ = obj::bullet::ui::bullet_list::create();
    auto& bm = obj::bullet::logic::bullet_manager::getInstance();
    made_ =
        platform::listen(bm, obj::bullet::logic::bullet_manager::EVENT_MAKE_BULLET, [list = list_](const auto& in_e) {
          list->make_item(*in_e.template get<obj::bullet::logic::data::bullet_obj_ptr>());
        });
    fire_shots(from_, to_, in_shots);
  }
  ~shot_field() {
    made_.reset();
    list_->dispose();
    platform::display_object::collect_disposed();
    platform::event_loop::getInstance().clear();
    platform::set_clock(nullptr);
  }
  shot_field(const shot_field&) = delete;
  shot_field& operator=(const shot_field&) = delete;

  obj::bullet::ui::bullet_list& list() const { return *list_; }

 private:
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<bench_unit> from_ = platform::make_node<bench_unit>(1);
  std::shared_ptr<bench_unit> to_ = platform::make_node<bench_unit>(2);
  std::shared_ptr<obj::bullet::ui::bullet_list> list_;
  platform::listener_handle made_;
};

}  // namespace vesk::bench
