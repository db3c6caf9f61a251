/*
 * Shows the pet's level and a preview of the next one, and sells levels singly or as a batch.
 * refresh draws the text, the stats and the single-level button, but leaves the batch button
 * alone. That button starts hidden and is offered only after a successful level-up, when
 * after_level_up calls refresh_multi to work out what the remaining gold can buy. A tap on it buys
 * the count it was last given.
 */
#include "contents/pet/contents/growth/levelup/levelup.h"

#include <string>

#include "contents/pet/contents/growth/growth_util.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/obj/btn_level_up_multi.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/stat_lv_up/stat_group.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::levelup {

namespace {

using kit = ui::util::gpu::util;
using vesk::obj::pet::logic::pet_manager;
constexpr int32_t PAY_GOLD = 0;

using ::vesk::contents::pet::contents::growth::growth_util;

}  // namespace

std::shared_ptr<levelup> levelup::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<levelup>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

void levelup::init() {
  const auto font = ui::popups::popups_util::font();
  txt_level_ = kit::init_text(this, 20, 10, 440, 30, 22, 0xFFFFFF, font, "left", "center", true);
  stat_group_ = ::vesk::obj::pet::ui::stat_lv_up::stat_group::create();
  stat_group_->set_position(20, 48);
  add_child(stat_group_);
  const auto caption = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("LEVELUP");
  init_main_btn(caption);
  btn_level_up_multi_ = obj::btn_level_up_multi::create(atlas_, "level_up/btn_lv_up");
  btn_level_up_multi_->set_position(480, 140);
  // Hidden until refresh_multi has a batch to offer, since its count and price are not yet set.
  btn_level_up_multi_->hide();
  add_child(btn_level_up_multi_);
  std::weak_ptr<display_object> weak = weak_from_this();
  click_multi_ =
      platform::listen(*btn_level_up_multi_, obj::btn_level_up::EVENT_CLICK, [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<levelup>(weak.lock());
        if (self && !self->is_disposed()) self->on_level_up_multi();
      });
}

bool levelup::set_info(const std::any& in_info) {
  const auto* info = std::any_cast<page_info>(&in_info);
  if (!info) return false;
  // A batch worked out for another pet would charge the newly shown pet for that
  // pet's count: the offer goes until a level-up of the pet shown now.
  if (info->pet_index != pet_index_ && btn_level_up_multi_) btn_level_up_multi_->hide();
  // The base overwrites pet_index_, so the comparison above has to come before this call.
  return growth_page::set_info(in_info);
}

// Returns false and leaves the old drawing when shown_pet finds no pet.
bool levelup::refresh() {
  const auto* pet = shown_pet();
  if (!pet) return false;
  const int32_t lv = pet->level();
  const int32_t lv_max = pet->lv_max();
  auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  // At level 10 of 50 the first pattern gives the level, an arrow, a green 11 and Max50. At 50 of
  // 50 the second pattern leaves out {1}, so the empty string passed for it is not drawn.
  std::string text = lv < lv_max ? "{0} -> {1}(Max{2})" : "{0}(Max{2})";
  text = vesk::logic::lang::lang_manager::fill(
      text, {stats.str_level(lv), lv < lv_max ? kit::str_html_text(std::to_string(lv + 1), "00FF00") : std::string(),
             std::to_string(lv_max)});
  kit::set_text(txt_level_.get(), text);

  vesk::obj::unit::stat::unit_stat now;
  vesk::obj::unit::stat::unit_stat next;
  // Asks for one level more and no extra reinforcement. This also runs at the maximum level, where
  // the button is hidden but the preview still compares with lv + 1.
  growth_util::preview_stats(pet_index_, *pet, dungeon_index_, is_party_, 1, 0, &now, &next);
  stat_group_->set_info(now, next);

  if (lv < lv_max) {
    btn_main_->set_info(PAY_GOLD,
                        vesk::logic::formula::formula_manager::getInstance().get_level_up_cost(lv, pet->star()));
    btn_main_->show();
  } else {
    btn_main_->hide();
  }
  return true;
}

// Walks up level by level, paying from a local copy of the gold, so nothing is spent here. With
// 230 gold and costs of 100, 120 and 150, two levels leave 10 and the third does not fit, so the
// offer is count 2 and total 220. It also ends at in_lv_max, so from 48 of 50 it holds at most two
// levels.
levelup::offer levelup::find_offer(double in_gold, int32_t in_lv, int32_t in_lv_max, int32_t in_star) {
  offer out;
  auto& formula = vesk::logic::formula::formula_manager::getInstance();
  double gold = in_gold;
  int32_t lv = in_lv;
  for (int32_t i = 0; i < MULTI_MAX && lv < in_lv_max; ++i) {
    const double cost = formula.get_level_up_cost(lv, in_star);
    // A price below 1 ends the batch, so levels without a real cost are not counted.
    if (cost < 1) break;
    gold -= cost;
    // The test comes before total and count grow, so a level that cannot be paid for is left out
    // of both.
    if (gold < 0) break;
    out.total += cost;
    ++lv;
    ++out.count;
  }
  return out;
}

// A pet at its maximum, or gold for less than one level, hides the button. Without an owned pet
// the method returns and the button stays as it was.
void levelup::refresh_multi() {
  const auto* pet = growth_util::owned(pet_index_);
  if (!pet) return;
  if (pet->level() >= pet->lv_max()) {
    btn_level_up_multi_->hide();
    return;
  }
  const auto batch =
      find_offer(vesk::logic::user::user_data::getInstance().gold(), pet->level(), pet->lv_max(), pet->star());
  if (batch.count < 1) {
    btn_level_up_multi_->hide();
    return;
  }
  btn_level_up_multi_->set_info(PAY_GOLD, batch.total, batch.count);
  btn_level_up_multi_->show();
}

void levelup::after_level_up() {
  growth_util::play_growth_effect();
  refresh_multi();
}

// A refused level-up returns early: no effect plays and the batch offer does not change.
void levelup::on_level_up() {
  if (!pet_manager::getInstance().level_up(pet_index_, false, true)) return;
  after_level_up();
}

void levelup::on_level_up_multi() {
  // The count comes from the button and is not worked out again here, so the purchase matches the
  // offer on display. A count of 0 or a hidden button stops the tap.
  const int32_t count = btn_level_up_multi_ ? btn_level_up_multi_->levelup_add_count() : 0;
  if (count < 1 || !btn_level_up_multi_->visible()) return;
  if (!pet_manager::getInstance().level_up_multi(pet_index_, count)) return;
  after_level_up();
}

// The page drops its own listener and children first, then the base clears the main button and the
// stored pet.
void levelup::dispose() {
  if (is_disposed()) return;
  click_multi_ = {};
  txt_level_ = kit::clear_text(txt_level_);
  stat_group_ = kit::clear_sprite(stat_group_);
  btn_level_up_multi_ = kit::clear_sprite(btn_level_up_multi_);
  growth_page::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::levelup
