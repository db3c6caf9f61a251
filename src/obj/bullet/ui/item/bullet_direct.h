#pragma once
// A lunge: the shooter's own model moves onto the target over 0.2 s (divided by the
// game speed), then the shot hurts and completes; the model is put back at once when
// the projectile is reset or disposed. Draws nothing of its own.
#include "logic/util/timeout_obj.h"
#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::obj::bullet::ui::item {

class bullet_direct : public bullet_abstract {
 public:
  static constexpr double DURATION = 0.2;
  static constexpr int AFTER_MOVE_RETURN = 1;

  bool init() override;
  bool set_data(logic::data::bullet_obj_ptr in_data) override;
  bool reset() override;
  void dispose() override;

 protected:
  using bullet_abstract::bullet_abstract;

 private:
  bool start();
  void put_back_model();

  ::vesk::logic::util::timeout_obj timer_;
  // The shooter whose model was moved (put back on reset even when the record is gone).
  std::weak_ptr<unit::unit> mover_;
};

}  // namespace vesk::obj::bullet::ui::item
