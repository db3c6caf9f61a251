/*
 * Common body of a draw panel: background, candidate window, texts, help button and the path from
 * a click to a draw. A derived onClickBuy can ask through confirm_pick; a yes leads to onPick,
 * which checks the cost and calls pick_ani. The window's completion event then triggers do_pick,
 * or pick_ani calls it directly when no animation runs. is_pick_ani_ing_ blocks further clicks
 * meanwhile.
 */
#include "contents/shop/ui/pick_shop/obj/pick_panel.h"

#include "common_lib/event/common_event.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/pick_shop/obj/window_abstract.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/stand_in_caption.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double COUNT_BTN_W = 200;
constexpr double COUNT_BTN_H = 60;
}  // namespace

pick_panel::pick_panel(int32_t in_type, ::vesk::ui::gpu::list::list_item* in_owner,
                       std::shared_ptr<platform::texture_atlas> in_atlas)
    : pick_contents(in_type), atlas_(std::move(in_atlas)), owner_(in_owner) {}

void pick_panel::init() {
  auto weak = weak_self<pick_panel>();
  // The whole background acts as a buy button. The window and the texts above it are made
  // untouchable so that they do not take its clicks.
  img_bg_ = kit::init_btn(
      this, atlas_, "list", "",
      platform::weak_call(weak, [](pick_panel& in_self, const platform::common_event&) { in_self.onClickBuy(); }));
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  window_ = make_window();
  // A panel may have no window; pick_ani then draws without an animation.
  if (window_) {
    window_->set_position(6, 60);
    window_->set_touchable(false);
    add_child(window_);
    window_listener_ = platform::listen(
        *window_, window_abstract::EVENT_ANI_PICK_COMPLETE,
        platform::weak_call(weak, [](pick_panel& in_self, const platform::common_event&) { (void)in_self.do_pick(); }));
  }
  const std::string font = texts::font();
  txt_title_ = kit::init_text(this, 10, 14, WIDTH - 20, 40, 22, 0xFFFFFF, font, "center", "center");
  txt_help_ = kit::init_text(this, 10, 330, WIDTH - 20, 70, 16, 0xDDDDDD, font, "center", "center");
  txt_title_->set_touchable(false);
  txt_help_->set_touchable(false);
  btn_help_ = kit::init_btn(
      this, atlas_, "btn_question_20", "",
      platform::weak_call(weak, [](pick_panel& in_self, const platform::common_event&) { in_self.onClickHelp(); }),
      WIDTH - 44, 16);
  texts::fit_placeholder(btn_help_.get(), atlas_, 30, 30);
  // The question mark of the shipped picture: what the draw can give.
  ::vesk::ui::common::stand_in_caption::add(btn_help_.get(), "?", 40);
  if (const char* join = help_join(); btn_help_ && join) ::vesk::ui::popup::gpu::declare_join(*btn_help_, join);
  // Called last, so a button added here lies above the background and the window.
  init_btn_buy();
}

std::shared_ptr<ui::buy_btn> pick_panel::make_price_btn() {
  auto weak = weak_self<pick_panel>();
  auto out = ui::buy_btn::create(atlas_, [weak] {
    if (auto self = weak.lock()) self->onClickBuy();
  });
  out->set_position(static_cast<float>((WIDTH - ui::buy_btn::WIDTH) / 2),
                    static_cast<float>(HEIGHT - ui::buy_btn::HEIGHT - 20));
  add_child(out);
  return out;
}

// False for a card row's goods type -1 and for goods without a cost; the button then keeps what it
// showed.
bool pick_panel::show_price(ui::buy_btn* in_btn, int32_t in_goods_type) {
  if (!in_btn || in_goods_type < 0) return false;
  // The sign has to be checked before this cast, which would turn -1 into 4294967295.
  const auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(in_goods_type));
  if (!cost) return false;
  return in_btn->set_cost(static_cast<int32_t>(cost->pay_type()), cost->cost());
}

// An empty result means there is no price, and confirm_pick takes an empty price as a message with
// nothing to fill in.
std::string pick_panel::price_text(int32_t in_goods_type) {
  if (in_goods_type < 0) return {};
  const auto cost = logic::shop_manager::getInstance().calc_product_cost_info(static_cast<uint32_t>(in_goods_type));
  return cost ? vesk::logic::game::UserCurrency::thousandsSeperate(cost->cost()) : std::string();
}

void pick_panel::confirm_pick(std::string_view in_key, const std::string& in_price) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto weak = weak_self<pick_panel>();
  const std::string message = in_price.empty()
                                  ? lang.get_text_using_str(in_key)
                                  : vesk::logic::lang::lang_manager::fill(lang.get_text_using_str(in_key), {in_price});
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      lang.get_text_using_str("CONFIRM"), message,
      [weak] {
        // The popup can outlast the panel, for instance when its row is reused. lock() covers a
        // destroyed panel and is_disposed() one that something still holds.
        if (auto self = weak.lock(); self && !self->is_disposed()) self->onPick();
      },
      true);
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> pick_panel::make_count_btn() {
  auto weak = weak_self<pick_panel>();
  // Centred across the panel, with its top at HEIGHT - 60 - 20, which leaves 20 below it. The
  // caption starts empty.
  auto out = kit::init_text_btn(
      this, atlas_ ? atlas_->get_texture("btn_buy") : nullptr, nullptr, true,
      platform::weak_call(weak, [](pick_panel& in_self, const platform::common_event&) { in_self.onClickBuy(); }), "",
      (WIDTH - COUNT_BTN_W) / 2, HEIGHT - COUNT_BTN_H - 20, 0, 0, COUNT_BTN_W, COUNT_BTN_H, 20, 0xFFFFFF);
  if (out) {
    texts::fit_placeholder(out->btn().get(), atlas_, COUNT_BTN_W, COUNT_BTN_H);
    out->set_text_valign("center");
  }
  return out;
}

// The caller has to keep the returned handle, as the listener's life is tied to it.
platform::listener_handle pick_panel::listen_choice(const char* in_event, std::function<void(int32_t)> in_on_index) {
  auto weak = weak_self<pick_panel>();
  return platform::listen(::vesk::logic::game::game_manager::getInstance(), in_event,
                          platform::weak_call(weak, [on_index = std::move(in_on_index)](
                                                        pick_panel& in_self, const platform::common_event& in_event) {
                            if (in_self.is_disposed()) return;
                            // The index may come as wrapped event data or as a plain int, so both
                            // forms are tried.
                            const int* index = common_lib::event::event_data_as<int>(in_event);
                            if (!index) index = in_event.get<int>();
                            // Index 0 is a valid choice; a missing or negative one is ignored.
                            if (index && *index >= 0) on_index(*index);
                          }));
}

// Does nothing here, so a click has an effect only where a derived panel overrides it.
void pick_panel::onClickBuy() {}

void pick_panel::onPick() {
  // Checked after the confirmation, because the balance may have changed while the popup was open.
  if (!has_enough_cost()) return;
  pick_ani();
}

void pick_panel::pick_ani() {
  // Without a window, or when it refuses to animate, no completion event would follow, so the draw
  // is made at once.
  if (!window_ || !window_->ani_pick()) {
    (void)do_pick();
    return;
  }
  // Set only once the animation has been accepted; after a refusal it would lock the buttons for
  // nothing.
  is_pick_ani_ing_ = true;
}

bool pick_panel::set_info(int32_t) { return false; }

bool pick_panel::check_goods_cost(int32_t in_goods_type) {
  if (in_goods_type < 0) return false;
  auto& shop = logic::shop_manager::getInstance();
  const auto cost = shop.calc_product_cost_info(static_cast<uint32_t>(in_goods_type));
  if (!cost) return false;
  // Only star stones are compared with the balance; other pay types pass. At a cost of 200, a
  // balance of 199 opens the shortage popup and gives false, while 200 is enough.
  if (cost->pay_type() == logic::shop_enum::PAY_TYPE_STAR_STONE &&
      vesk::logic::user::user_data::getInstance().star_stone() < cost->cost()) {
    (void)shop.show_cost_shortage_popup(static_cast<int32_t>(cost->pay_type()));
    return false;
  }
  return true;
}

// owner_ is null after dispose, so a late click is refused before the list is asked.
bool pick_panel::enable_click() const { return owner_ && !is_pick_ani_ing_ && owner_->enable_click_list(); }

void pick_panel::set_title(const std::string& in_text) { kit::set_text(txt_title_.get(), in_text); }

void pick_panel::set_help(const std::string& in_text) { kit::set_text(txt_help_.get(), in_text); }

void pick_panel::dispose() {
  if (is_disposed()) return;
  // Released before the window goes, so a completion event during teardown cannot start a draw.
  window_listener_.reset();
  img_bg_ = kit::clear_btn(img_bg_);
  btn_help_ = kit::clear_btn(btn_help_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_help_ = kit::clear_text(txt_help_);
  window_ = platform::dispose(window_);
  type_ = -1;
  goods_type_ = -1;
  is_pick_ani_ing_ = false;
  atlas_.reset();
  // The owner is a plain pointer that the panel does not own, so it is only cleared.
  owner_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
