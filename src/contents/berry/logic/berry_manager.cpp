/*
 * Eats a single berry by feeding it to the heroine, showing a notice and then taking it out of the
 * inventory.
 */
#include "contents/berry/logic/berry_manager.h"

#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/converter/stat/converter_berry_stat_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::berry::logic {

berry_manager& berry_manager::getInstance() {
  static berry_manager instance;
  return instance;
}

// Returns false, with the berry still in the inventory, if the index holds none or the heroine
// refuses it.
bool berry_manager::use_berry(int32_t in_index) {
  auto& inventory = berry_info_manager::getInstance();
  const auto item = inventory.get_item(in_index);
  if (!item) return false;
  // Feeding comes before the notice and the removal, so a refusal leaves nothing to undo.
  if (!obj::hero::logic::info::hero_info_manager::getInstance().add_berry(item->type, item->value, true)) return false;
  using vesk::logic::lang::lang_manager;
  const int stat = converter::stat::converter_berry_stat_manager::getInstance().get_stat_type(item->type);
  vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang_manager::fill(
          lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::BERRY_USE_NOTICE),
          {obj::unit::stat::stat_manager::getInstance().str_name(stat), berry_info_manager::str_percent(item->value)}),
      false);
  // Removes with both flags set: this is a single change, so it is saved and announced at once.
  return inventory.remove(item->index, true, true);
}

}  // namespace vesk::contents::berry::logic
