#pragma once
// The skeletal effects of one stage, pooled by base type, made through the factory.
#include <memory>

#include "obj/effect/ui/effect_part_group_abstract.h"

namespace vesk::obj::effect::logic::info::db {
class effect_base_info_db;
class effect_info_db;
}  // namespace vesk::obj::effect::logic::info::db

namespace vesk::obj::effect::ui::skeleton_effect {

class skeleton_effect_factory;

class skeleton_effect_group : public effect_part_group_abstract {
 public:
  skeleton_effect_group();
  ~skeleton_effect_group() override;
  // False without parent, infos or factory, or while the game-effects option is off.
  bool make(const std::shared_ptr<platform::display_object_container>& in_parent,
            const logic::info::db::effect_base_info_db* in_base_info, const logic::info::db::effect_info_db* in_info,
            double in_x, double in_y, int32_t in_dir, double in_delay);
  void dispose() override;

 private:
  std::unique_ptr<skeleton_effect_factory> factory_;
};

}  // namespace vesk::obj::effect::ui::skeleton_effect
