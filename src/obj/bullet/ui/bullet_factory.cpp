/*
 * Maps a shot to a projectile class by its bullet type and the object kind passed in, and returns
 * it already initialised. A null result means there is nothing to show, and bullet_list then lands
 * the hit at once.
 */
#include "obj/bullet/ui/bullet_factory.h"

#include "obj/bullet/logic/bullet_enum.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/ui/item/bullet_direct.h"
#include "obj/bullet/ui/item/bullet_img.h"
#include "obj/bullet/ui/item/bullet_skeleton.h"
#include "obj/bullet/ui/item/bullet_sprite.h"
#include "obj/bullet/ui/item/sub_item/bullet_ice.h"

namespace vesk::obj::bullet::ui {

using logic::bullet_enum;

namespace {

// init runs on the finished object, after its constructor and once a pointer owns it.
template <class T>
std::shared_ptr<item::bullet_abstract> build(const logic::data::bullet_obj_ptr& in_data) {
  auto p = platform::make_node<T>(in_data);
  p->init();
  return p;
}

}  // namespace

std::shared_ptr<item::bullet_abstract> bullet_factory::make(int32_t in_obj_type,
                                                            const logic::data::bullet_obj_ptr& in_data) const {
  if (!in_data) return nullptr;
  const int32_t type = in_data->bullet_type();
  // Tested before the kind, so a direct attack works without a table row, when bullet_list passes
  // -1 as the kind.
  if (type == bullet_enum::TYPE_DIRECT_ATTACK) return build<item::bullet_direct>(in_data);
  switch (in_obj_type) {
    case bullet_enum::OBJECT_TYPE_IMG:
      return build<item::bullet_img>(in_data);
    case bullet_enum::OBJECT_TYPE_SKELETON: {
      auto row = logic::bullet_manager::getInstance().get_data(type);
      // The file is checked before building, so no skeleton node is made for a row whose filename
      // is empty or "-".
      if (!row || !row->has_file()) return nullptr;
      return build<item::bullet_skeleton>(in_data);
    }
    case bullet_enum::OBJECT_TYPE_SPRITE:
      return build<item::bullet_sprite>(in_data);
    case bullet_enum::OBJECT_TYPE_ETC:
      // Within this kind only the ice type has a class; other types get no projectile.
      if (type == bullet_enum::TYPE_ICE) return build<item::sub_item::bullet_ice>(in_data);
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace vesk::obj::bullet::ui
