#pragma once
// Pink flare on all: a looping flare on every target (one frame apart); each loop's
// hit point lands the skill on that target; the object completes after three loops
// per entry of the target list.
#include "obj/skill_obj/item/type_each/skill_obj_each.h"

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_pink_flare_all : public skill_obj_each {
 public:
  skill_obj_pink_flare_all(row_ptr in_data, skill_obj_ptr in_obj_data, int in_loop_per_target);
  void dispose() override;
  int loop_count() const { return loop_count_; }

 protected:
  void onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) override;
  bool check_complete() override;

 private:
  int loop_per_target_;
  int loop_count_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_each
