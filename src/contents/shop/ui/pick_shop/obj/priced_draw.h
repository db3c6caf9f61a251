#pragma once
// A paid draw on a pick panel kind Base: the price button at the panel's foot, the
// goods' price as the cost to check, and a tap that checks the price (a shortage shows
// its popup and stops) and then asks the confirmation with the kind's message
// (confirm_key, its "{0}" the price) before the draw. The kind adds its title, its help and the
// draw itself.
#include <memory>
#include <string_view>

#include "contents/shop/ui/buy_btn.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

template <class Base>
class priced_draw : public Base {
 public:
  using Base::Base;
  platform::display_object* btn_buy() const override { return btn_buy_.get(); }
  void onClickBuy() override {
    if (!this->enable_click()) return;
    ::vesk::ui::popups::popups_util::play_click();
    // A player who cannot pay hears so first (the shortage popup), not after the question.
    if (!has_enough_cost()) return;
    this->confirm_pick(confirm_key(), this->price_text(this->goods_type_));
  }
  void dispose() override {
    if (this->is_disposed()) return;
    if (btn_buy_) btn_buy_->dispose();
    btn_buy_.reset();
    Base::dispose();
  }

 protected:
  // The key of the confirmation's message.
  virtual std::string_view confirm_key() const = 0;
  void init_btn_buy() override { btn_buy_ = this->make_price_btn(); }
  bool has_enough_cost() override { return this->check_goods_cost(this->goods_type_); }

  std::shared_ptr<ui::buy_btn> btn_buy_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
