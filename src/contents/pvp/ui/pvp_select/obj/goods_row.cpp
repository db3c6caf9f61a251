/*
 * Puts the buy button on a row's layer and ties its click to the row's handler. Clearing drops the
 * listener before the button, so no click arrives during the teardown.
 */
#include "contents/pvp/ui/pvp_select/obj/goods_row.h"

#include <utility>

#include "ui/common/blood_tear/btn_buy.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::obj {

using buy = ::vesk::ui::common::blood_tear::btn_buy;

void goods_row::init_btn_buy(std::function<void()> in_press) {
  btn_buy_ = buy::create(nullptr);
  btn_buy_->set_position(static_cast<float>((width_ - buy::WIDTH) / 2), static_cast<float>(HEIGHT - buy::HEIGHT - 16));
  layer_->add_child(btn_buy_);
  // The handler is called untested, so in_press must hold a function.
  buy_listener_ = platform::listen(*btn_buy_, buy::EVENT_CLICK,
                                   [press = std::move(in_press)](const platform::common_event&) { press(); });
}

void goods_row::clear_btn_buy() {
  buy_listener_.reset();
  btn_buy_ = ::vesk::ui::util::gpu::util::clear_sprite(btn_buy_);
}

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
