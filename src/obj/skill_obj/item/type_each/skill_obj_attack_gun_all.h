#pragma once
// Gunfire on all: the targets in order along the field (left to right for a player-side
// caster), one gunfire picture each, 100 ms apart in real time; each picture's hit
// point lands the skill on its target; the object completes when the last has ended.
#include "logic/util/timeout_obj.h"
#include "obj/skill_obj/item/type_each/skill_obj_each.h"

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_attack_gun_all : public skill_obj_each {
 public:
  static constexpr double INTERVAL_MS = 100;

  using skill_obj_each::skill_obj_each;
  void init() override;
  void dispose() override;

 protected:
  void init_item() override;
  void onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) override;
  bool check_complete() override;

 private:
  void make_next();

  std::unique_ptr<::vesk::logic::util::timeout_obj> timeout_obj_;
  std::size_t index_ = 0;
};

}  // namespace vesk::obj::skill_obj::item::type_each
