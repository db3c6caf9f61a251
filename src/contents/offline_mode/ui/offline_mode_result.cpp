/*
 * Shows a time-away record and pays its gold, by rules that run the same whether or not the window
 * was ever built. A record enters through open_record, and payment goes through take_gold, reached
 * from a button or from the end of the showing. did_take_gold_ lets only the first of these pay,
 * is_show_ lets only an open showing end, and is_clicked_ drops presses and advert events after
 * the one that closes the window. The texts read the stored values, so a record has to be opened
 * before they are filled.
 */
#include "contents/offline_mode/ui/offline_mode_result.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "loading/loading_manager.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "logic/util/util_time.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::offline_mode::ui {

using vesk::logic::services::registry;
using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
constexpr double WIDTH = 560;
constexpr double HEIGHT = 420;

// Rounds halves up for display only: 1234.5 shows as 1235 and 1234.4 as 1234, while take_gold gets
// the unrounded amount.
std::string whole(double in_value) { return std::to_string(static_cast<int64_t>(std::floor(in_value + 0.5))); }
std::string thousands(double in_value) { return vesk::logic::game::UserCurrency::thousandsSeperate(in_value); }
}  // namespace

offline_mode_result::offline_mode_result(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

offline_mode_result::~offline_mode_result() = default;

// --- the window ---

void offline_mode_result::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("offline_mode", "contents/offline_mode/");
}

void offline_mode_result::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_ = texts::init_fitted(g, atlas_, "img", (WIDTH - 120) / 2, 58, 120, 90);
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  txt_gold_ = kit::init_text(g, 20, 152, WIDTH - 40, 40, 30, 0xFFFF00, font, "center", "center");
  txt_desc_ = kit::init_text(g, 20, 196, WIDTH - 40, 90, 18, 0xFFFFFF, font, "center", "center", true);
  if (vesk::conf::is_debug())
    txt_debug_ = kit::init_text(g, 20, 286, WIDTH - 40, 44, 14, 0xCCCCCC, font, "center", "center");

  // The callbacks hold the window weakly: a strong pointer would let the window own buttons that
  // own the window, and neither would be freed. The locked pointer then keeps it alive through the
  // call, even when the handler hides it, and the is_disposed test covers a window already
  // disposed but still referenced elsewhere.
  std::weak_ptr<display_object> weak = weak_from_this();
  auto call = [weak](void (offline_mode_result::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<offline_mode_result>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  // Without the atlas or the texture the button stays null, so later code has to test it before
  // use. The two buttons share the row at y 346: this one spans x 60 to 260, the doubling one
  // starts at 300.
  if (auto tex = atlas_ ? atlas_->get_texture("btn") : nullptr) {
    btn_confirm_ = kit::init_text_btn(g, tex, nullptr, true, call(&offline_mode_result::on_confirm),
                                      texts::text(lang_enum::CONFIRM), 60, HEIGHT - 74, 0, 12, 200, 26, 22, 0xFFFFFF);
    if (btn_confirm_) texts::fit_placeholder(btn_confirm_->btn().get(), atlas_, 200, 50);
  }
  if (auto tex = atlas_ ? atlas_->get_texture("btn_2x") : nullptr) {
    btn_double_ = kit::init_text_btn(g, tex, nullptr, true, call(&offline_mode_result::on_double),
                                     texts::text(lang_enum::OFFLINE_MODE_AD), WIDTH - 260, HEIGHT - 74, 0, 12, 200, 26,
                                     20, 0xFFFFFF);
    if (btn_double_) texts::fit_placeholder(btn_double_->btn().get(), atlas_, 200, 50);
  }
  complete_init();
}

void offline_mode_result::complete_init() {
  popup::complete_init();
  // Filled after the base has finished, so the texts carry the record stored by then.
  fill_texts();
}

void offline_mode_result::fill_texts() {
  kit::set_text(txt_title_.get(), texts::text(lang_enum::OFFLINE_MODE_TITLE));
  kit::set_text(txt_gold_.get(), gold_text());
  kit::set_text(txt_desc_.get(), desc_text());
  kit::set_text(txt_debug_.get(), debug_text());
  if (btn_double_) {
    const bool on = is_double_enabled();
    btn_double_->set_enabled(on);
    btn_double_->set_alpha(on ? 1.0F : 0.5F);
  }
}

bool offline_mode_result::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for an empty or differently typed argument instead of
  // throwing; open_record then reopens on the values already stored.
  const auto* record = std::any_cast<nlohmann::json>(&in_arg);
  if (!popup::show(in_arg)) {
    // Not built yet: keep the record for the show that follows the build.
    if (record) open_record(record);
    return false;
  }
  // Opening comes before filling, since it sets is_spent_, which decides the gold line and the
  // doubling button.
  open_record(record);
  fill_texts();
  // Only the buttons (or the back key, or a stage change) close it.
  remove_click_event();
  return true;
}

bool offline_mode_result::hide(bool in_use_tween) {
  // The rules close first, so the gold is paid whatever the base's hide does. A window that was
  // never built still answers true if its showing was open.
  const bool was_open = close_record();
  const bool hid = popup::hide(in_use_tween);
  return was_open || hid;
}

void offline_mode_result::onHide() {
  // The background expeditions catch up once the window is gone.
  (void)::vesk::logic::services::expeditions().play_background();
  popup::onHide();
}

// Pays nothing: a showing still open is dropped, and its hold is forgotten here without being
// marked paid. A road that must pay goes through hide, take_down or close_record first.
void offline_mode_result::dispose() {
  if (is_disposed()) return;
  ad_listener_.reset();
  is_show_ = false;
  earn_gold_ = 0;
  clear_stage_ = current_stage_ = earn_reward_box_ = stage_clear_count_ = 0;
  sec_ = 0;
  did_take_gold_ = false;
  held_ = 0;
  is_spent_ = false;
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  btn_double_ = kit::clear_text_btn(btn_double_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_gold_ = kit::clear_text(txt_gold_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_debug_ = kit::clear_text(txt_debug_);
  img_ = kit::clear_img(img_);
  popup::dispose();
}

// --- the rules ---

bool offline_mode_result::open_record(const nlohmann::json* in_record) {
  const bool is_new = in_record != nullptr && in_record->is_object();
  if (is_new) {
    using rec = vesk::logic::util::util;
    earn_gold_ = rec::get_num_value(*in_record, "earn_gold", 0);
    clear_stage_ = rec::get_int_value(*in_record, "clear_stage", 0);
    current_stage_ = rec::get_int_value(*in_record, "current_stage", 0);
    sec_ = rec::get_num_value(*in_record, "sec", 0);
    earn_reward_box_ = rec::get_int_value(*in_record, "earn_reward_box", 0);
    stage_clear_count_ = rec::get_int_value(*in_record, "stage_clear_count", 0);
    // Only an unsigned JSON number counts as a hold id; anything else reads as 0, no hold. The
    // library keeps a value built from a signed C++ integer as signed, so the id has to be written
    // from an unsigned type.
    const auto held = in_record->find(logic::offline_mode_manager::HELD_RECORD);
    held_ = held != in_record->end() && held->is_number_unsigned() ? held->get<uint64_t>() : 0;
  }
  // A record given to an open showing replaces the values but leaves the paid flag, so a showing
  // that has paid cannot pay again this way.
  if (is_show_) return true;
  is_show_ = true;
  is_clicked_ = false;
  // A new record opens a showing that pays its own gold (the one before paid at its end). The same
  // record opened again, as when the window shows itself once built after a hide paid it, pays
  // nothing more: it shows no gold and offers no doubling.
  if (is_new) did_take_gold_ = false;
  // Taken once, at opening: if 500 gold was paid at a hide and the window then opens with a null
  // record, the flag is true and the line reads "0 GOLD". A payment made later in the showing does
  // not change it.
  is_spent_ = did_take_gold_;
  // The callback captures a bare this, so the handle must not outlive the window; end_showing and
  // dispose both drop it.
  ad_listener_ =
      platform::listen(vesk::logic::ad::ad_manager::getInstance(), vesk::logic::ad::ad_manager::EVENT_COMPLETE,
                       [this](const platform::common_event& in_e) { on_ad_complete(in_e); });
  return true;
}

// Tests is_spent_ and not did_take_gold_, so the button still works after a doubling press and can
// ask for another advert.
bool offline_mode_result::is_double_enabled() const {
  return !is_spent_ && vesk::logic::ad::ad_manager::getInstance().is_enable_show_ad();
}

bool offline_mode_result::take_gold(double in_amount, const char* in_reason) {
  if (did_take_gold_) return false;
  // Set before the payment, so a call that comes back in while the gold is being added finds it
  // already paid.
  did_take_gold_ = true;
  // The server counts the absence once: its gold goes up with the records at once, and its
  // hold ends its wait for the pay (with what was paid: the doubling pays twice the gold).
  common_lib::save_data::save_transaction transaction;
  (void)vesk::logic::user::user_data::getInstance().gold_add(in_amount, in_reason, true);
  // The id is zeroed as it is handed over, so a hold is ended once. A record without a hold books
  // the same amount as taken under the same kind. For 500 gold the amount is 500 on a single
  // payment and 1000 on a doubled one.
  if (held_ != 0)
    vesk::logic::user::handed_once::paid(std::exchange(held_, 0),
                                         std::vector<vesk::logic::user::util::held_goods::amount>{
                                             {vesk::logic::user::goods::goods_enum::TYPE_GOLD, in_amount}});
  else
    vesk::logic::user::handed_once::taken(
        vesk::logic::user::handed_once::good{logic::offline_mode_manager::HELD_KIND,
                                             "paid",
                                             {{vesk::logic::user::goods::goods_enum::TYPE_GOLD, in_amount}},
                                             {}});
  return true;
}

void offline_mode_result::on_confirm() {
  if (!is_show_ || is_clicked_) return;
  is_clicked_ = true;
  // After a doubling press take_gold returns false, so confirm then only closes the window. The
  // hide below passes through end_showing, which finds the gold paid and adds no second payment or
  // notice.
  if (take_gold(earn_gold_, REASON_SINGLE)) logic::offline_mode_manager::show_gold_notice(earn_gold_);
  hide();
}

void offline_mode_result::on_double() {
  if (!is_show_ || is_clicked_ || !is_double_enabled()) return;
  // The doubled gold is paid on the press, whatever the advert does; a second press asks
  // for another advert and pays nothing more.
  take_gold(earn_gold_ * 2, REASON_DOUBLE);
  (void)vesk::logic::ad::ad_manager::getInstance().dispatch_show_ad(
      vesk::logic::ad::ad_enum::TYPE_OFFLINE_MODE_GOLD_X2);
}

void offline_mode_result::on_ad_complete(const platform::common_event& in_event) {
  const auto* payload = in_event.get<nlohmann::json>();
  if (payload == nullptr || !payload->is_object()) return;
  // Completions of other advert types arrive on the same event and are ignored, as is a payload
  // without a type.
  if (vesk::logic::util::util::get_int_value(*payload, "type", -1) !=
      static_cast<int32_t>(vesk::logic::ad::ad_enum::TYPE_OFFLINE_MODE_GOLD_X2))
    return;
  if (!is_show_ || is_clicked_) return;
  is_clicked_ = true;
  // Only the notice is left to give, since the press already paid: 500 gold in the record is
  // announced as 1000.
  logic::offline_mode_manager::show_gold_notice(earn_gold_ * 2);
  hide();
}

bool offline_mode_result::end_showing() {
  if (!is_show_) return false;
  // Cleared before paying, so a second close that arrives during the payment returns at the test
  // above.
  is_show_ = false;
  ad_listener_.reset();
  if (take_gold(earn_gold_, REASON_SINGLE)) logic::offline_mode_manager::show_gold_notice(earn_gold_);
  return true;
}

void offline_mode_result::take_down(const std::any& in_arg) {
  // A waiting result's window is made for this alone: its record opens the showing it never had.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg)) (void)open_record(record);
  (void)end_showing();
}

// A built window starts the background expeditions from onHide instead, after it has gone; an
// unbuilt one has no group_ and starts them here.
bool offline_mode_result::close_record() {
  if (!end_showing()) return false;
  // A window that was never built has no hide to wait for.
  if (!group_) (void)::vesk::logic::services::expeditions().play_background();
  return true;
}

std::string offline_mode_result::gold_text() const { return whole(is_spent_ ? 0 : earn_gold_) + " GOLD"; }

std::string offline_mode_result::desc_text() const {
  auto& lang = lang_manager::getInstance();
  auto& dungeons = ::vesk::logic::services::dungeons();
  // The best stage is read from the dungeon service when the text is made, while the stage reached
  // and the boxes come from the record.
  int32_t best = dungeons.get_max_stage_all_time(dungeons.get_normal_dungeon_index());
  std::string text =
      lang_manager::fill(lang.get_text_using_str("OFFLINE_MODE_DESC"), {thousands(current_stage_), thousands(best)});
  if (earn_reward_box_ > 0) {
    text += "\n" + lang_manager::fill(lang.get_text_using_str("OFFLINE_MODE_DESC_REWARD_BOX"),
                                      {std::to_string(earn_reward_box_)});
  }
  return text;
}

std::string offline_mode_result::debug_text() const {
  using vesk::logic::util::util_time;
  std::string time;
  // When no time can be made from the seconds, the time stays empty and the line is still written,
  // with the number of stage clears below it.
  if (auto t = util_time::time_to_str(sec_)) {
    time = lang_manager::fill("{0}{1} {2}{3} {4}{5} {6}{7}",
                              {util_time::num_to_str(t->day()), texts::text(lang_enum::TIME_DAY_BRIEF),
                               util_time::num_to_str(t->hour()), texts::text(lang_enum::TIME_HOUR_BRIEF),
                               util_time::num_to_str(t->min()), texts::text(lang_enum::TIME_MIN_BRIEF),
                               util_time::num_to_str(t->sec()), texts::text(lang_enum::TIME_SEC_BRIEF)});
  }
  return lang_manager::fill("걸린 시간 : {0}\n스테이지 클리어 횟수 : {1}", {time, thousands(stage_clear_count_)});
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_OFFLINE_MODE_RESULT, .make = make_window<offline_mode_result>, .atlas_file = "offline_mode",
                  .atlas_folder = "contents/offline_mode/")

}  // namespace vesk::contents::offline_mode::ui
