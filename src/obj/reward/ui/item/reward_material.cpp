#include "obj/reward/ui/item/reward_material.h"

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

namespace {
// TODO: material_manager (the material table's reader) gives the name and picture path.
std::string material_name(int32_t in_index) {
  static const nlohmann::json rows = nlohmann::json::parse(common_lib::data::embed_data::get("material"));
  if (in_index < 0 || in_index >= static_cast<int32_t>(rows.size())) return "";
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(rows[in_index].value("n", ""));
}
}  // namespace

void reward_material::init() {
  const std::string path = conf::cdnurl() + "images/overview_img/material/" + std::to_string(index_) + ".png";
  reward_pictures::add_centered(*this, common_lib::image::image_manager::getInstance().get_texture(path),
                                "material_" + std::to_string(index_));
  set_touchable(false);
}

void reward_material::show_notice() {
  const std::string name = material_name(index_);
  if (name.empty()) return;
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  ::vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang.fill(lang.get_text_using_str("INGREDIENT_TAKE_NOTICE"),
                {name, std::to_string(static_cast<int64_t>(value_))}),
      false);
}

}  // namespace vesk::obj::reward::ui::item
