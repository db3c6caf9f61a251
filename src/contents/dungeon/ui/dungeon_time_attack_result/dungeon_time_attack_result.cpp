/*
 * Shows the outcome of a time-attack run and turns the player's choice into what happens next.
 * show() stores the run's data and refresh() fills in the texts, the damage row and the state of
 * the buttons. The handlers on_exit(), on_retry() and on_add_time() settle what the choice needs
 * and then go through leave(), which records it in state_ and starts the hide; onHide() later
 * reads state_ and acts on it. did_click_ guards the three handlers and both confirmation
 * callbacks, so the first accepted choice shuts out the others.
 */
#include "contents/dungeon/ui/dungeon_time_attack_result/dungeon_time_attack_result.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_result_data.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/util/unit_deal_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_time_attack_result {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;
using dungeon_result::obj::btn_challenge;
namespace ta = logic::dungeon_time_attack;

namespace {
// Picks the currency icon drawn on the add-time button; the payment itself goes through add_time()
// and does not use this value.
constexpr int PAY_TYPE_STAR_STONE = 1;
}  // namespace

dungeon_time_attack_result::dungeon_time_attack_result(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_time_attack_result::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The popup registration at the end repeats this atlas name and folder; keep the two in step.
  make_atlas("dungeon_time_attack_result", "contents/dungeon_time_attack_result/");
}

// Builds the display objects before any run data is needed. Apart from the add-time button's
// label, which is set here, refresh() supplies the wording and numbers, so it can run again
// without rebuilding the window.
void dungeon_time_attack_result::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  (void)select_util::img(g, atlas_, "line", 18, 60, WIDTH - 36, 2);
  txt_record_ = kit::init_text(g, 20, 70, WIDTH - 40, 60, 44, 0xFFD200, font, "center", "center");
  txt_week_ = kit::init_text(g, 20, 134, WIDTH / 2 - 30, 30, 20, 0xCCCCCC, font, "center", "center", true);
  txt_best_ = kit::init_text(g, WIDTH / 2 + 10, 134, WIDTH / 2 - 30, 30, 20, 0xCCCCCC, font, "center", "center", true);
  txt_bonus_ = kit::init_text(g, 20, 168, WIDTH - 40, 26, 16, 0xFFA640, font, "center", "center");
  (void)select_util::img(g, atlas_, "line", 18, 200, WIDTH - 36, 2);
  (void)select_util::img(g, atlas_, "tag", 20, 210, 160, 30);
  txt_deal_title_ = kit::init_text(g, 20, 210, 160, 30, 18, 0xFFFFFF, font, "center", "center");
  deal_list_ = platform::make_node<platform::display_object_container>();
  deal_list_->set_position(30, 250);
  g->add_child(deal_list_);
  (void)select_util::img(g, atlas_, "line", 18, 400, WIDTH - 36, 2);
  // The popup owns the buttons and the buttons own their callbacks, so a shared pointer captured
  // there would form a cycle and keep the popup alive for good.
  std::weak_ptr<dungeon_time_attack_result> weak = self<dungeon_time_attack_result>();
  auto tex_retry = atlas_ ? atlas_->get_texture("btn_exit") : nullptr;
  // Without an atlas or without this picture the button gets a plain coloured rectangle of its
  // full size, so it can still be seen and tapped.
  if (!tex_retry) tex_retry = kit::solid_texture(btn_challenge::WIDTH, btn_challenge::HEIGHT, 0x3A6EA5);
  btn_retry_ = btn_challenge::create(tex_retry);
  // The right edge falls at 760 / 2 - 20 = 360 and the add-time button starts at 400, which leaves
  // a 40 px gap centred in the window.
  btn_retry_->set_position(static_cast<float>(WIDTH / 2 - 20 - btn_challenge::WIDTH), 440);
  if (btn_retry_->btn())
    texts::fit_placeholder(btn_retry_->btn()->btn().get(), atlas_, btn_challenge::WIDTH, btn_challenge::HEIGHT);
  g->add_child(btn_retry_);
  retry_listener_ = platform::listen(
      *btn_retry_, btn_challenge::EVENT_CLICK,
      platform::weak_call(
          weak, [](dungeon_time_attack_result& in_self, const platform::common_event&) { in_self.on_retry(); }));
  auto tex_add = atlas_ ? atlas_->get_texture("btn_retry") : nullptr;
  if (!tex_add) tex_add = kit::solid_texture(250, 80, 0x4A8A4A);
  btn_add_time_ = kit::init_text_btn(
      g, tex_add, nullptr, true,
      platform::weak_call(
          weak, [](dungeon_time_attack_result& in_self, const platform::common_event&) { in_self.on_add_time(); }),
      select_util::text(lang_enum::DUNGEON_TIME_ATTACK_TIME_ADD), WIDTH / 2 + 20, 440, 0, 8, 250, 32, 22, 0xFFFFFF);
  texts::fit_placeholder(btn_add_time_->btn().get(), atlas_, 250, 80);
  // The icon is optional: when the shop has no texture for it, the button simply shows its label
  // and the cost.
  if (auto icon = ::vesk::logic::services::shop().get_goods_tex(PAY_TYPE_STAR_STONE)) {
    if (auto img = kit::init_img_using_texture(btn_add_time_.get(), icon, 70, 44)) {
      img->set_width(28);
      img->set_height(28);
    }
  }
  // A child of the button, so 104, 44 counts from the button's corner and the cost moves with it.
  txt_add_time_cost_ = kit::init_text(btn_add_time_.get(), 104, 44, 110, 28, 20, 0xFFFFFF, font, "left", "center");
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(
          weak, [](dungeon_time_attack_result& in_self, const platform::common_event&) { in_self.on_exit(); }),
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

// Takes over the run's data, shows the window and then fills it. The result is that of
// popup::show(); what refresh() returns does not affect it.
bool dungeon_time_attack_result::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for an empty or different argument instead of
  // throwing, and then the values of the previous show stay in use.
  if (const auto* d = std::any_cast<ta::dungeon_time_attack_result_data>(&in_arg)) {
    act_ = d->act;
    deal_vec_ = d->deal_vec;
  }
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  remove_click_event();
  refresh_pos_except_stat();
  return true;
}

bool dungeon_time_attack_result::refresh() {
  if (!txt_title_) return false;
  // Makes leaving the dungeon the default: a hide that did not pass through leave() reaches
  // onHide() with this value.
  state_ = STATE_NONE;
  auto& record = ta::dungeon_time_attack_info_manager::getInstance();
  const std::string name =
      logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK);
  kit::set_text(txt_title_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_RESULT_TITLE2), {name}));
  kit::set_text(txt_record_.get(),
                lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_RECORD), {std::to_string(act_)}));
  // Wraps a distance in white markup so it stands out from the grey sentence around it; 850
  // becomes "850m" in FFFFFF.
  const auto metres = [](int in_v) { return kit::str_html_text(std::to_string(in_v) + "m", "FFFFFF"); };
  kit::set_text(txt_week_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_DESC1),
                                                    {metres(record.record_this_week())}));
  kit::set_text(txt_best_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_RECORD_MAX),
                                                    {metres(record.record_max())}));
  const double bonus =
      ::vesk::obj::unit::stat::stat_manager::convert_to_percent(ta::dungeon_time_attack_manager::NEW_RECORD_ADD_RATIO);
  kit::set_text(txt_bonus_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_RECORD),
                                                     {texts::thousands(static_cast<long long>(bonus))}));
  kit::set_text(txt_deal_title_.get(), select_util::text(lang_enum::TOTAL_DEAL_TITLE));
  refresh_deal_list();
  // Clamped before the cast, because a count of -1 would turn into 4294967295 as an unsigned
  // number.
  btn_retry_->set_info(-1, static_cast<uint32_t>(std::max(0, record.free_count())),
                       ta::dungeon_time_attack_info_manager::FREE_GAME_COUNT_MAX);
  const double cost = ta::dungeon_time_attack_manager::getInstance().get_add_time_cost();
  // A cost below 1 leaves the field blank rather than showing a 0; any other cost loses its
  // fraction in the cast, so 30.9 is shown as 30.
  kit::set_text(txt_add_time_cost_.get(), cost < 1 ? "" : texts::thousands(static_cast<long long>(cost)));
  return true;
}

// Rebuilds the damage row from deal_vec_. The old number fields and pictures are removed first, so
// repeated refreshes do not pile up; an empty vector leaves an empty row.
void dungeon_time_attack_result::refresh_deal_list() {
  for (auto& t : deal_texts_) t = kit::clear_text(t);
  deal_texts_.clear();
  if (!deal_list_) return;
  deal_list_->remove_children(true);
  const std::string font = texts::font();
  double x = 0;
  for (const auto& d : deal_vec_) {
    auto tex = ::vesk::obj::pet::logic::pet_manager::getInstance().get_pic_tex(d.unit_index());
    if (!tex) tex = kit::solid_texture(100, 100, 0x555566);
    if (auto img = kit::init_img_using_texture(deal_list_.get(), tex, x, 0)) {
      img->set_width(100);
      img->set_height(100);
    }
    // The field is 108 wide and starts 4 px left of the 100 px picture, so both share the centre x
    // + 50. With a step of 109, neighbouring numbers stay 1 px apart.
    deal_texts_.push_back(kit::init_text(deal_list_.get(), x - 4, 104, 108, 28, 16, 0xFFFFFF, font, "center", "top"));
    kit::set_text(deal_texts_.back().get(), texts::thousands(static_cast<long long>(d.deal())));
    x += DEAL_ITEM_GAP;
  }
}

std::vector<std::string> dungeon_time_attack_result::deal_texts() const {
  std::vector<std::string> out;
  for (const auto& t : deal_texts_)
    if (t) out.push_back(t->text());
  return out;
}

// The single way out for an accepted choice. Both members must be set before hide(): did_click_
// blocks taps during the fade, and state_ is what onHide() decides by.
void dungeon_time_attack_result::leave(int in_state) {
  did_click_ = true;
  state_ = in_state;
  hide(true);
}

void dungeon_time_attack_result::on_exit() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  leave(STATE_NONE);
}

// Starts a new run on a free game if there is one, otherwise after a confirmed payment. The popup
// stays open and usable when the server check fails, when no price is found or when the player
// declines.
void dungeon_time_attack_result::on_retry() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return;
  auto& rules = ta::dungeon_time_attack_manager::getInstance();
  // The && order matters: use_admission_fee() is not called here unless a free game is left. If it
  // refuses, control falls through to the paid confirmation below.
  if (ta::dungeon_time_attack_info_manager::getInstance().free_count() > 0 && rules.use_admission_fee(false)) {
    leave(STATE_RETRY);
    return;
  }
  auto& shop = ::vesk::logic::services::shop();
  const auto cost = shop.calc_product_cost_info(ta::dungeon_time_attack_manager::GOODS_DIRECT_ENTER);
  if (!cost) return;
  std::weak_ptr<dungeon_time_attack_result> weak = self<dungeon_time_attack_result>();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      select_util::text(lang_enum::CONFIRM),
      lang_manager::fill(select_util::text(lang_enum::DUNGEON_ENTER_CONFIRM),
                         {shop.str_cost_in_text(cost->first, cost->second)}),
      platform::weak_call(weak,
                          [](dungeon_time_attack_result& in_self) {
                            // The confirmation can be answered much later than the tap that opened
                            // it, so the guards are checked again; another choice may have been
                            // accepted meanwhile.
                            if (in_self.did_click_ || in_self.is_disposed()) return;
                            // Asked again at the moment of consent; a refusal leaves did_click_
                            // unset, so the player can still pick another way on.
                            if (!ta::dungeon_time_attack_manager::getInstance().use_admission_fee(false)) return;
                            in_self.leave(STATE_RETRY);
                          }),
      true, logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK));
}

void dungeon_time_attack_result::on_add_time() {
  // Once a choice is made the run is already on its way: a later tap (during the fade)
  // would pay for time that no result state takes.
  if (did_click_ || is_disposed()) return;
  // Read for the confirmation text only; add_time() takes no price from here.
  const double cost = ta::dungeon_time_attack_manager::getInstance().get_add_time_cost();
  std::weak_ptr<dungeon_time_attack_result> weak = self<dungeon_time_attack_result>();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      select_util::text(lang_enum::CONFIRM),
      lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_TIME_ADD_CONFORM),
                         {texts::thousands(static_cast<long long>(cost))}),
      platform::weak_call(weak,
                          [](dungeon_time_attack_result& in_self) {
                            if (in_self.did_click_ || in_self.is_disposed()) return;
                            // The time is bought before leave(), because STATE_ADD_TIME makes
                            // onHide() do nothing further. On failure the popup stays open with
                            // its buttons still working.
                            if (!ta::dungeon_time_attack_manager::getInstance().add_time()) return;
                            in_self.leave(STATE_ADD_TIME);
                          }),
      true);
}

// Carries out the choice once the window is hidden: retry dispatches the next-stage event, add
// time does neither and lets the current run go on, and every other state leaves the game. state_
// is read before popup::onHide() because dispose() resets it to 0, which would look like an exit.
void dungeon_time_attack_result::onHide() {
  // Holds a reference for the whole method, so the object survives even if one of these calls
  // drops the last outside owner.
  auto keep = shared_from_this();
  if (state_ == STATE_RETRY)
    (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
        ::vesk::logic::game::game_enum::EVENT_NEXT_STAGE);
  else if (state_ != STATE_ADD_TIME)
    (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  popup::onHide();
}

// Releases everything init_contents() and refresh() created. The first check makes a second call
// harmless, and the base class is disposed last, after the members that live in its window.
void dungeon_time_attack_result::dispose() {
  if (is_disposed()) return;
  // Disconnected before btn_retry_ is cleared, so no click can reach the popup while it is being
  // taken apart.
  retry_listener_.reset();
  for (auto& t : deal_texts_) t = kit::clear_text(t);
  deal_texts_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  txt_record_ = kit::clear_text(txt_record_);
  txt_week_ = kit::clear_text(txt_week_);
  txt_best_ = kit::clear_text(txt_best_);
  txt_bonus_ = kit::clear_text(txt_bonus_);
  txt_deal_title_ = kit::clear_text(txt_deal_title_);
  // Cleared ahead of btn_add_time_, which is its parent.
  txt_add_time_cost_ = kit::clear_text(txt_add_time_cost_);
  deal_list_ = kit::clear_sprite(deal_list_);
  btn_retry_ = kit::clear_sprite(btn_retry_);
  btn_add_time_ = kit::clear_text_btn(btn_add_time_);
  btn_close_ = kit::clear_btn(btn_close_);
  deal_vec_.clear();
  act_ = -1;
  state_ = 0;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_TIME_ATTACK_RESULT, .make = make_window<dungeon_time_attack_result>,
                  .atlas_file = "dungeon_time_attack_result", .atlas_folder = "contents/dungeon_time_attack_result/")

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_result
