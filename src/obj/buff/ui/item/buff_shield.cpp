/*
 * Adds a hit reaction to the plain mark. hurt_ani starts it, and the base class's onCompleteAni
 * brings the mark back to normal afterwards.
 */
#include "obj/buff/ui/item/buff_shield.h"

#include "obj/buff/logic/buff_enum.h"
#include "platform/core/trace.h"

namespace vesk::obj::buff::ui::item {

std::shared_ptr<buff_shield> buff_shield::create(int32_t in_type, const std::string& in_path,
                                                 const std::string& in_armature_name) {
  auto m = platform::make_node<buff_shield>(in_type, in_path, in_armature_name);
  m->init();
  return m;
}

buff_shield::buff_shield(int32_t in_type, const std::string& in_path, const std::string& in_armature_name)
    : buff_abstract(in_type, in_path, in_armature_name) {
  platform::trace(TAG, "init");
}

bool buff_shield::hurt_ani() {
  // A hit while the mark is appearing, fading or still playing an earlier hit is ignored, so the
  // fade is not cut off and quick hits do not restart the animation.
  if (ani_name() != logic::buff_enum::ANI_NAME_NORMAL) return false;
  return start_ani(ANI_NAME_HURT, true);
}

}  // namespace vesk::obj::buff::ui::item
