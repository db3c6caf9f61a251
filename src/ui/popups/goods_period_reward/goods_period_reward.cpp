/*
 * Shows which day of a goods period it is and what the package pays on that day. init_contents
 * reads the package from the shop service once and makes one empty text per reward, kept in
 * row_vec_ with its type and amount. show then takes the day from its argument and writes the
 * title, the description and each known row, so the same rows can be filled again for another day.
 * dispose clears the row texts before the base tears down the group.
 */
#include "ui/popups/goods_period_reward/goods_period_reward.h"

#include "loading/loading_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::goods_period_reward {

using kit = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::lang_manager;

namespace {
// Reward types as they come in the first member of each package entry; show picks a row's text and
// colour by them.
constexpr int TYPE_STAR_STONE = 1;
constexpr int TYPE_RUBY = 4;
constexpr int TYPE_FREE_PET = 14;
}  // namespace

goods_period_reward::goods_period_reward(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void goods_period_reward::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("attendance_reward", "contents/attendance_reward/");
}

void goods_period_reward::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  img_icon_ = kit::init_img(g, atlas_, "slot_goods_period", 179, 101);
  txt_title_ = kit::init_text(g, 11, 10, 374, 34, 20, 0xFFFFFF, font, "left", "center");
  txt_desc_ = kit::init_text(g, 8, 168, 412, 34, 20, 0xFF6600, font, "center", "center");
  txt_help_ = kit::init_text(g, 8, 380, 412, 50, 14, 0xB1A280, font, "center", "top");
  kit::set_text(txt_help_.get(), popups_util::text(lang_enum::GOODS_PERIOD_HELP));
  auto list = platform::sprite::create();
  list->set_position(89, 228);
  g->add_child(list);
  const auto package = logic::services::shop().goods_period_rewards();
  for (std::size_t i = 0; i < package.size(); ++i) {
    // Rows are 31 high and 36 apart inside a list placed at y 228. Row 3 starts at 228 + 3 * 36 =
    // 336 and ends at 367, so four rows fit above the help text at y 380.
    auto t = kit::init_text(list.get(), 0, 36.0 * static_cast<double>(i), 328, 31, 18, TXT_COLOR_CURRENT, font, "left",
                            "center");
    // The text starts empty; type and amount are stored with it because show needs them and does
    // not ask the service again.
    row_vec_.push_back(reward_row{package[i].first, package[i].second, t});
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<goods_period_reward>(weak.lock());
        // The weak pointer is empty once the popup is gone, and did_click_ lets only the first
        // click through, so a double click plays one sound and hides once.
        if (!self || self->did_click_) return;
        popups_util::play_click();
        self->did_click_ = true;
        self->hide(true);
      },
      364, -19, true);
  complete_init();
}

bool goods_period_reward::show(const std::any& in_arg) {
  // The cast matches only an exact int. With any other argument day_ keeps its value, which is -1
  // on a new popup and so counts as no day.
  if (const auto* d = std::any_cast<int>(&in_arg)) day_ = *d;
  if (!popup::show(in_arg)) return false;
  // The base has already accepted the show, so the popup is closed again without a tween and the
  // result is still true.
  if (day_ < 1) {
    hide(false);
    return true;
  }
  const std::string day = std::to_string(day_);
  kit::set_text(txt_title_.get(), lang_manager::fill(popups_util::text(lang_enum::GOODS_PERIOD_TITLE), {day}));
  kit::set_text(txt_desc_.get(), lang_manager::fill(popups_util::text(lang_enum::GOODS_PERIOD_DESC), {day}));
  for (auto& r : row_vec_) {
    const std::string amount = logic::game::UserCurrency::thousandsSeperate(r.amount);
    if (r.type == TYPE_STAR_STONE || r.type == TYPE_RUBY) {
      const auto key =
          r.type == TYPE_STAR_STONE ? lang_enum::GOODS_PERIOD_REWARD_STAR_STONE : lang_enum::GOODS_PERIOD_REWARD_RUBY;
      // Both values are passed for either currency, the amount first and the day second; the order
      // must agree with the language texts.
      kit::set_text(r.txt.get(), lang_manager::fill(popups_util::text(key), {amount, day}));
      r.txt->set_color(TXT_COLOR_CURRENT);
    } else if (r.type == TYPE_FREE_PET) {
      // The pet's text takes no amount or day; the day shows only in the row's colour. A type
      // outside the three known ones gets no text, though its row keeps its place in the list.
      kit::set_text(r.txt.get(), popups_util::text(lang_enum::GOODS_PERIOD_REWARD_PET));
      // Day 1 pays the whole package; later days only stones and rubies.
      r.txt->set_color(day_ == 1 ? TXT_COLOR_CURRENT : TXT_COLOR_PASSED);
    }
  }
  return true;
}

void goods_period_reward::dispose() {
  if (is_disposed()) return;
  // The row texts are held here as well as by the list, so each is cleared before the vector drops
  // its entries.
  for (auto& r : row_vec_) r.txt = kit::clear_text(r.txt);
  row_vec_.clear();
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_GOODS_PERIOD_REWARD, .make = make_window<goods_period_reward>, .layer = 18,
                  .atlas_file = "attendance_reward", .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::ui::popups::goods_period_reward
