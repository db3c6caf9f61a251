/*
 * Serves the soul stone's icon, name and value text from the shared image and language managers,
 * and keeps one process-wide instance. Its only state is the stored screen point, which the shared
 * reset puts back to its default; the counts are not touched here.
 */
#include "contents/soul_stone/logic/soul_stone_manager.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::soul_stone::logic {

soul_stone_manager& soul_stone_manager::getInstance() {
  static soul_stone_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<platform::texture> soul_stone_manager::get_pic_tex() const {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", "reward_icon/soul_stone");
}

// The number is grouped first and then filled into the language's text, so a translation decides
// where it stands. Zero still gives a text.
std::string soul_stone_manager::str_value_with_unit(double in_value) const {
  if (in_value < 0) return "";
  using vesk::logic::lang::lang_manager;
  return lang_manager::fill(lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::SOUL_STONE_VALUE),
                            {vesk::logic::game::UserCurrency::thousandsSeperate(in_value)});
}

std::string soul_stone_manager::str_name() const {
  return vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::SOUL_STONE);
}

}  // namespace vesk::contents::soul_stone::logic
