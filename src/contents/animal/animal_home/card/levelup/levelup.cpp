/*
 * Shows one animal's level, stats and the action open to the player, reading the table row for
 * fixed data and the owned record, when there is one, for current values. Everything visible is
 * derived afresh in set_info, so a change in level or ownership appears only once that runs again.
 * The two buttons share one spot and report clicks by events, which this part turns into calls on
 * the animal logic, with a confirmation popup before a purchase.
 */
#include "contents/animal/animal_home/card/levelup/levelup.h"

#include <string>

#include "contents/animal/animal_home/card/levelup/levelup_stat.h"
#include "contents/animal/animal_home/card/levelup/obj/btn_buy.h"
#include "contents/animal/animal_home/card/levelup/obj/btn_level_up.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card::levelup {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
namespace animal_logic = vesk::obj::animal::logic;

namespace {
constexpr int PAY_SOUL_STONE = 5;
// The animal at this index has its attack ratio and gain doubled for display.
constexpr int INDEX_DOUBLE_ATTACK = 4;
animal_logic::util::animal_manager& animals() { return animal_logic::util::animal_manager::getInstance(); }
}  // namespace

std::shared_ptr<levelup> levelup::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<levelup>(in_atlas);
  // Runs after make_node has returned because init calls shared_from_this, which needs an owning
  // shared_ptr to exist already.
  out->construct();
  return out;
}

void levelup::init() {
  const std::string font = texts::font();
  txt_level_ = kit::init_text(this, 0, 0, 440, 30, 20, 0xFFFFFF, font, "left", "center", true);
  // Rows sit at y = 40, 70, 100, 130 and 160, and the help line follows at 40 + 30 * 5 + 4 = 194.
  for (int i = 0; i < STAT_ROWS; ++i) {
    stats_[i] = levelup_stat::create();
    stats_[i]->set_position(0, static_cast<float>(40 + STAT_STEP * i));
    add_child(stats_[i]);
  }
  txt_help_ = kit::init_text(this, 0, 40 + STAT_STEP * STAT_ROWS + 4, 440, 26, 16, 0xB1A280, font, "left", "center");
  auto self = std::static_pointer_cast<levelup>(shared_from_this());
  btn_buy_ = obj::btn_buy::create(atlas_);
  btn_level_up_ = obj::btn_level_up::create(atlas_);
  // Both buttons take the same position and start hidden; set_info shows at most one of them.
  for (auto* btn : {static_cast<platform::display_object*>(btn_buy_.get()),
                    static_cast<platform::display_object*>(btn_level_up_.get())}) {
    btn->set_position(460, 60);
    btn->set_visible(false);
  }
  add_child(btn_buy_);
  add_child(btn_level_up_);
  buy_listener_ = platform::listen(*btn_buy_, obj::btn_buy::EVENT_CLICK,
                                   platform::weak_call(self, [](levelup& in_self, const auto&) { in_self.on_buy(); }));
  level_up_listener_ =
      platform::listen(*btn_level_up_, obj::btn_level_up::EVENT_CLICK,
                       platform::weak_call(self, [](levelup& in_self, const auto&) { in_self.on_level_up(); }));
}

// Data that holds no int keeps the current index, so the same animal is read again. The stat rows
// are reset first because the branches below fill only those they need. Returns false when the
// table has no such animal.
bool levelup::set_info(const std::any& in_data) {
  for (auto& row : stats_) row->reset();
  if (const int* i = std::any_cast<int>(&in_data)) animal_index_ = *i;
  const auto row = animals().get_data(animal_index_);
  if (!row) return false;
  const auto owned = animal_logic::info::animal_info_manager::getInstance().get_item(animal_index_);
  // An animal that is not owned counts as level 0, and its stats come from the table row instead
  // of the owned record.
  const int lv = owned ? owned->lv() : 0;
  const auto* buffs = owned ? owned->buff_ability_vec() : row->buff_ability_vec();
  const double attack_ratio = owned ? owned->attack_ratio() : row->attack_ratio();
  const bool is_max = lv >= row->max_level();

  const auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  const std::string pattern = is_max ? "{0}(Max{2})" : "{0} -> {1}(Max{2})";
  std::string level = pattern;
  // Filled {1}, {0}, {2}: the next level first, so a number in the level text is never
  // taken for a placeholder.
  const auto put = [&level](const std::string& in_key, const std::string& in_value) {
    const auto at = level.find(in_key);
    if (at != std::string::npos) level.replace(at, in_key.size(), in_value);
  };
  // For level 3 of 10, {1} becomes a green 4, {0} the text for level 3 and {2} becomes 10. At the
  // maximum the pattern has no {1}, so this step is skipped.
  if (!is_max) put("{1}", kit::str_html_text(std::to_string(lv + 1), "00FF00"));
  put("{0}", stats.str_level(lv));
  put("{2}", std::to_string(row->max_level()));
  kit::set_text(txt_level_.get(), level);

  if (!row->name().empty()) {
    const bool help = lv >= 1 && !is_max;
    kit::set_visible(txt_help_.get(), help);
    if (help)
      kit::set_text(txt_help_.get(), lang_manager::fill(texts::text(lang_enum::ANIMAL_LEVEL_UP_HELP), {row->name()}));
  }

  // Buying is offered only for an unowned animal with a positive price. An unowned one without a
  // price falls to the other branch, where it gets a cost of -1 and so neither button.
  if (!owned && row->buy_cost() > 0) {
    (void)btn_buy_->set_info(PAY_SOUL_STONE, row->buy_cost(), row->buy_enable_stage());
    btn_buy_->show();
    btn_level_up_->hide();
  } else {
    btn_buy_->hide();
    // -1 stands for "no level-up here". A cost of 0 still passes the test below and shows the
    // button.
    const int cost = owned && lv >= 1 && !is_max ? animals().get_level_up_cost(animal_index_, lv) : -1;
    if (cost >= 0) {
      (void)btn_level_up_->set_info(row->profile_path(), cost);
      btn_level_up_->show();
    } else {
      btn_level_up_->hide();
    }
  }

  if (row->type() == animal_logic::data::animal_enum::TYPE_BUFF) {
    if (!buffs || buffs->empty()) {
      for (auto& r : stats_) r->set_hidden();
    } else {
      // Stops at whichever runs out first: buffs beyond the five rows are not shown, and rows
      // beyond the buffs stay blank from the reset.
      for (std::size_t i = 0; i < buffs->size() && i < stats_.size(); ++i)
        stats_[i]->set_info_buff((*buffs)[i], row->level_up_inc(), is_max);
    }
  } else {
    // With a ratio of 0.1 and a gain of 0.005, the doubled animal shows 20% and +1%, any other 10%
    // and +0.5%. Only the displayed figures change.
    const double k = animal_index_ == INDEX_DOUBLE_ATTACK ? 2 : 1;
    stats_[0]->set_info_active(attack_ratio * k, row->level_up_inc() * k, is_max);
  }
  return true;
}

// Only passes the request on and ignores the result; nothing on this part is redrawn here.
void levelup::on_level_up() { (void)animals().level_up(animal_index_); }

// The popup's callback captures the index by value and not this part, so confirming buys the
// animal named in the question even if another one is shown by then.
void levelup::on_buy() {
  const auto row = animals().get_data(animal_index_);
  if (!row) return;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), lang_manager::fill(texts::text(lang_enum::ANIMAL_BUY_CONFIRM), {row->name()}),
      [index = animal_index_] { (void)animals().buy(index); }, true);
}

void levelup::dispose() {
  if (is_disposed()) return;
  // The listeners go before the buttons they are attached to, and the base class is disposed last,
  // after the children have been released.
  buy_listener_.reset();
  level_up_listener_.reset();
  txt_level_ = kit::clear_text(txt_level_);
  txt_help_ = kit::clear_text(txt_help_);
  for (auto& row : stats_) {
    if (row) row->dispose();
    row.reset();
  }
  if (btn_buy_) btn_buy_->dispose();
  btn_buy_.reset();
  if (btn_level_up_) btn_level_up_->dispose();
  btn_level_up_.reset();
  animal_index_ = -1;
  part_abstract::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card::levelup
