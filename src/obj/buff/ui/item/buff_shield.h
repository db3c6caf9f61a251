#pragma once
// The shield mark: a blocked hit plays "damaged" while the mark idles in "normal".
#include "obj/buff/ui/item/buff_abstract.h"

namespace vesk::obj::buff::ui::item {

class buff_shield : public buff_abstract {
 public:
  static constexpr const char* TAG = "buff_shield";
  static constexpr const char* ANI_NAME_HURT = "damaged";

  static std::shared_ptr<buff_shield> create(int32_t in_type, const std::string& in_path,
                                             const std::string& in_armature_name);
  bool hurt_ani();

 protected:
  buff_shield(int32_t in_type, const std::string& in_path, const std::string& in_armature_name);
};

}  // namespace vesk::obj::buff::ui::item
