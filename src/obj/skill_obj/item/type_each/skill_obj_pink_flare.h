#pragma once
// Pink flare: flares made one after another on successive targets (at most 1 or 3);
// each flare's hit point lands the skill on its own target, then the next flare
// starts; the object completes when the last flare has ended, with no whole-list effect.
#include "obj/skill_obj/item/type_each/skill_obj_each.h"

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_pink_flare : public skill_obj_each {
 public:
  skill_obj_pink_flare(row_ptr in_data, skill_obj_ptr in_obj_data, int in_max_count);
  void dispose() override;
  int count() const { return count_; }

 protected:
  void init_item() override;
  void onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) override;
  bool check_complete() override;

 private:
  bool make_flare();

  int max_count_;
  std::size_t index_ = 0;
  int count_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_each
