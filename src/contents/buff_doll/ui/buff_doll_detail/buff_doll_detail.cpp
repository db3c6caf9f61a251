/*
 * Shows an owned doll's ability and time left, and sells more time for it. refresh reads the doll
 * from the store and decides whether the offer is shown; on_refresh_event runs it again and closes
 * the window once the doll or its time is gone. A purchase goes from on_buy through a confirm
 * popup to buy, which works from the doll type alone and so does not need the window to be still
 * open.
 */
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"

#include <string>

#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/ui/buff_doll_detail/btn_buy.h"
#include "logic/ability/ability_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::buff_doll::ui::buff_doll_detail {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using logic::buff_doll_enum;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
constexpr double POPUP_WIDTH = 600;
constexpr double POPUP_HEIGHT = 400;

logic::buff_doll_info_manager& store() { return logic::buff_doll_info_manager::getInstance(); }
}  // namespace

buff_doll_detail::buff_doll_detail(int in_type, bool in_is_auto_remove)
    : buff_doll_popup(in_type, in_is_auto_remove, "buff_doll_detail", "contents/buff_doll_detail/", POPUP_WIDTH,
                      POPUP_HEIGHT) {}

buff_doll_detail::~buff_doll_detail() = default;

void buff_doll_detail::init_contents() {
  init_frame(true, 40, 80);
  auto* g = group_.get();
  const std::string font = texts::font();
  txt_desc_ = kit::init_text(g, 220, 80, POPUP_WIDTH - 250, 90, 20, 0xFFFFFF, font, "left", "center");
  init_time_text(40, 250, 160);
  txt_time_add_ =
      kit::init_text(g, 220, POPUP_HEIGHT - 140, POPUP_WIDTH - 250, 30, 18, 0xFFE08A, font, "center", "center");
  kit::set_text(txt_time_add_.get(), lang_manager::fill(texts::text(lang_enum::BUFF_DOLL_TIME_ADD),
                                                        {std::to_string(buff_doll_enum::BUFF_ADD_MIN)}));
  // The callback holds a weak pointer because the window owns the button: a shared one would make
  // a cycle and keep both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_buy_ = btn_buy::create(atlas_ ? atlas_->get_texture("btn_ad") : nullptr, [weak] {
    auto self = std::static_pointer_cast<buff_doll_detail>(weak.lock());
    if (self && !self->is_disposed()) self->on_buy();
  });
  texts::fit_placeholder(btn_buy_->btn().get(), atlas_, 220, 60);
  // Centres the 220 wide button in the text column: 220 + (600 - 250 - 220) / 2 = 285.
  btn_buy_->set_x(220 + (POPUP_WIDTH - 250 - 220) / 2);
  btn_buy_->set_y(POPUP_HEIGHT - 100);
  g->add_child(btn_buy_);
  complete_init();
}

// The type is stored before the base show, so that whatever fills the window finds the right doll.
bool buff_doll_detail::show(const std::any& in_arg) {
  keep_type(in_arg);
  if (!popup::show(in_arg)) return false;
  return show_countdown();
}

// False also when the doll is no longer owned, which on_refresh_event takes as the sign to close.
bool buff_doll_detail::refresh() {
  if (!is_built() || !refresh_frame()) return false;
  const auto* item = store().get_item(buff_doll_type_);
  if (!item) return false;
  kit::set_text(txt_desc_.get(),
                vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(item->ability()));
  set_remain_time(item->remain_sec());
  const bool period = store().get_item(buff_doll_enum::TYPE_PERIOD) != nullptr;
  // More time is offered unless a rule below forbids it: gold and knight dolls cannot be extended
  // while the period marker is owned, nor a magic doll with the deprecated ability. A magic doll
  // with another ability can be extended even during a period.
  bool sold = true;
  if ((buff_doll_type_ == buff_doll_enum::TYPE_GOLD || buff_doll_type_ == buff_doll_enum::TYPE_KNIGHT) && period)
    sold = false;
  if (buff_doll_type_ == buff_doll_enum::TYPE_MAGIC &&
      item->ability_index() == buff_doll_enum::DEPRECATED_ABILITY_INDEX)
    sold = false;
  kit::set_visible(txt_time_add_.get(), sold);
  kit::set_visible(btn_buy_.get(), sold);
  if (sold) {
    const auto price = vesk::logic::services::shop().calc_product_cost_info(GOODS_TIME_ADD);
    // Without a price the button keeps its last look. buy asks for the price again and stops if
    // there is none, so such a tap costs nothing.
    if (price) (void)btn_buy_->set_info(price->first, price->second);
  }
  return true;
}

void buff_doll_detail::on_refresh_event() {
  // refresh runs first, so the time tested after it belongs to the doll as it is now.
  if (!refresh() || remain_time_ < 1) close();
}

// Takes no payment itself. The confirm handler copies the type and not the window, so it stays
// valid after the window is gone.
void buff_doll_detail::on_buy() {
  if (did_click_) return;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), texts::text(lang_enum::BUFF_DOLL_TIME_ADD_CONFIRM),
      [type = buff_doll_type_] { buy(type); }, true);
}

void buff_doll_detail::buy(int32_t in_type) {
  // The answer may come after the window closed: the doll is looked up again.
  if (!store().get_item(in_type)) return;
  // The price is worked out again at the moment of the answer, so the amount charged can differ
  // from the one on the button if it changed meanwhile.
  const auto price = vesk::logic::services::shop().calc_product_cost_info(GOODS_TIME_ADD);
  if (!price) return;
  // Payment comes before the time is added: when the cost cannot be taken, the doll is left
  // unchanged.
  if (!vesk::logic::user::user_data::getInstance().sub_cost(price->first, price->second, "buff_doll_time_add", false))
    return;
  (void)store().add_remain_time(in_type, buff_doll_enum::BUFF_ADD_SEC);
}

void buff_doll_detail::dispose() {
  if (is_disposed()) return;
  // The button is a container with parts of its own, so it is disposed of explicitly before the
  // pointer is dropped.
  if (btn_buy_) btn_buy_->dispose();
  btn_buy_.reset();
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_time_add_ = kit::clear_text(txt_time_add_);
  buff_doll_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BUFF_DOLL_DETAIL, .make = make_window<buff_doll_detail>, .layer = 7,
                  .atlas_file = "buff_doll_detail", .atlas_folder = "contents/buff_doll_detail/")

}  // namespace vesk::contents::buff_doll::ui::buff_doll_detail
