/*
 * Shows what the heroine's next level brings and costs, and buys it on a tap. Refresh reads her
 * current level and reinforcement from the hero info and hands both to the base page's fill;
 * on_click leaves the purchase to the hero manager and celebrates only if it went through.
 */
#include "contents/equipment/ui/hero/card/levelup.h"

#include "contents/equipment/ui/hero/card/btn_level_up.h"
#include "logic/formula/formula_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/stat/stat_manager.h"

namespace vesk::contents::equipment::ui::hero::card {

std::shared_ptr<levelup> levelup::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<levelup>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

bool levelup::refresh() {
  auto& heroes = ::vesk::obj::hero::logic::hero_manager::getInstance();
  const auto* info = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
  if (is_disposed() || !info || !heroes.get_data()) return false;
  const int32_t lv = info->level();
  const int32_t r = info->reinforcement_lv();
  // The heroine is always priced as a three-star unit.
  const double cost = ::vesk::logic::formula::formula_manager::getInstance().get_level_up_cost(
      lv, ::vesk::obj::hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST);
  // Only the level moves between the two sides of the comparison: at level 12 with reinforcement
  // 3, the stats of (12, 3) stand against those of (13, 3).
  fill(::vesk::obj::unit::stat::stat_manager::getInstance().str_level(lv), lv, info->lv_max(), lv, r, lv + 1, r,
       btn_level_up::PAY_GOLD, cost);
  return true;
}

void levelup::on_click() {
  // A refusal (cap, no price, too little gold) shows nothing.
  if (!::vesk::obj::hero::logic::hero_manager::getInstance().level_up(false, true)) return;
  celebrate();
}

}  // namespace vesk::contents::equipment::ui::hero::card
