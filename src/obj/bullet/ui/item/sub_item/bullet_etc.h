#pragma once
// The base of the special projectiles: a one-shot timer and a process step that runs
// when the projectile is made and again on every reuse.
#include "logic/util/timeout_obj.h"
#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::obj::bullet::ui::item::sub_item {

class bullet_etc : public bullet_abstract {
 public:
  bool init() override;
  bool set_data(logic::data::bullet_obj_ptr in_data) override;
  bool reset() override;
  void dispose() override;

 protected:
  using bullet_abstract::bullet_abstract;
  virtual bool do_process() { return false; }

  ::vesk::logic::util::timeout_obj timer_;
};

}  // namespace vesk::obj::bullet::ui::item::sub_item
