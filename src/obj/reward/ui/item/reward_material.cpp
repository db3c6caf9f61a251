/*
 * Shows a boss material's picture from a path given by the material service, and on pickup names
 * it in a notice and shakes its slot; index_ is the key for each of these service calls.
 */
#include "obj/reward/ui/item/reward_material.h"

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/material_service.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_material::init() {
  const std::string path = ::vesk::logic::services::materials().get_pic_path(index_);
  reward_pictures::add_centered(*this, common_lib::image::image_manager::getInstance().get_texture(path),
                                "material_" + std::to_string(index_));
  set_touchable(false);
}

void reward_material::show_notice() {
  const std::string name = ::vesk::logic::services::materials().get_name(index_);
  // An index without a name gives no notice, rather than one with a gap in it.
  if (name.empty()) return;
  // The ingredient text serves materials too, filled with the name first and then the whole
  // amount.
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  ::vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang.fill(lang.get_text_using_str("INGREDIENT_TAKE_NOTICE"),
                {name, std::to_string(static_cast<int64_t>(value_))}),
      false);
}

void reward_material::on_complete_hide_effect() { ::vesk::logic::services::materials().shake(index_); }

}  // namespace vesk::obj::reward::ui::item
