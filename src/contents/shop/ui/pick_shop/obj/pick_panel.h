#pragma once
// The panel of a pick row: the card background (a tap on it acts as the buy button),
// title and help lines, a help button, the offer's pick window and a buy control. A draw
// plays the window's animation first and runs when it signals. Owned by its row.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common_lib/popup/popup_call.h"
#include "contents/shop/ui/pick_shop/obj/pick_contents.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::gpu::list {
class list_item;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::shop::ui {
class buy_btn;
}

namespace vesk::contents::shop::ui::pick_shop::obj {

class window_abstract;

class pick_panel : public pick_contents {
 public:
  static constexpr double WIDTH = 312;
  static constexpr double HEIGHT = 500;

  bool is_pick_ani_ing() const { return is_pick_ani_ing_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  // The help button, whose tap runs onClickHelp.
  const std::shared_ptr<platform::button>& btn_help() const { return btn_help_; }
  bool set_info(int32_t in_goods_type) override;
  platform::display_object* btn_buy() const override { return nullptr; }
  // Runs init once the panel is owned by a shared pointer.
  void construct() { init(); }
  // A tap on the buy control or the background.
  virtual void onClickBuy();
  // The window the help button opens and what it is given, as the feature owning the draw's
  // records shows it; none where the help opens nothing. The pick shop's help joins ask the
  // panel tapped.
  virtual std::optional<common_lib::popup::popup_call> help_call() const { return std::nullopt; }
  // The checks a tap on a ticket's or card's button passes before its choice window opens,
  // which the pick shop's choice joins take as their step: false refuses, the check having said
  // why where it does (a full inventory's popup).
  virtual bool check_choice() { return true; }
  void dispose() override;

 protected:
  pick_panel(int32_t in_type, ::vesk::ui::gpu::list::list_item* in_owner,
             std::shared_ptr<platform::texture_atlas> in_atlas);
  // Two-step construction, so that init may hand out weak handles.
  virtual void init();
  virtual std::shared_ptr<window_abstract> make_window() = 0;
  virtual void onClickHelp() {}
  // The name of the pick shop's join the help button's tap runs, declared on the button as the
  // panel makes it; null for a panel whose help opens nothing.
  virtual const char* help_join() const { return nullptr; }
  virtual void init_btn_buy() {}
  // Cost check, then the window's animation (or the draw at once).
  virtual void onPick();
  virtual bool has_enough_cost() { return false; }
  virtual bool do_pick() { return false; }
  // The window's draw animation, or the draw at once without a window that animates.
  void pick_ani();
  bool enable_click() const;
  // Whether the wallet holds the price of a goods type: a star-stone price the wallet
  // cannot pay shows the shortage popup before the animation instead of after it (the
  // draw itself pays); false without a price.
  static bool check_goods_cost(int32_t in_goods_type);
  // The price button of the paid kinds, at the panel's foot; its click calls onClickBuy.
  std::shared_ptr<ui::buy_btn> make_price_btn();
  // Puts the goods type's price on the button; false without a price or a button.
  static bool show_price(ui::buy_btn* in_btn, int32_t in_goods_type);
  // The common confirmation with the message of in_key (its "{0}" filled with in_price
  // when one is given); its button runs onPick while the panel lives.
  void confirm_pick(std::string_view in_key, const std::string& in_price = {});
  // The goods type's price as the confirmations name it (thousands separated); empty
  // without a price.
  static std::string price_text(int32_t in_goods_type);
  // The count button of the kinds that spend cards or tickets: a text button on the frame
  // "btn_buy" at the panel's foot whose click calls onClickBuy; none without the frame.
  std::shared_ptr<::vesk::ui::util::gpu::text_button> make_count_btn();
  // Hears a choice popup's answer, in_event on the game manager: an answer carrying an
  // index of 0 or more (bare, or as its record's data) reaches in_on_index while the panel
  // lives.
  platform::listener_handle listen_choice(const char* in_event, std::function<void(int32_t)> in_on_index);
  void set_title(const std::string& in_text);
  void set_help(const std::string& in_text);
  window_abstract* window_base() const { return window_.get(); }
  template <class T>
  std::weak_ptr<T> weak_self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  bool is_pick_ani_ing_ = false;
  std::shared_ptr<platform::texture_atlas> atlas_;
  ::vesk::ui::gpu::list::list_item* owner_;

 private:
  std::shared_ptr<platform::button> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::button> btn_help_;
  std::shared_ptr<window_abstract> window_;
  platform::listener_handle window_listener_;
};

// Makes a panel of class T and runs its init.
template <class T, class... A>
std::shared_ptr<T> make_panel(A&&... in_args) {
  auto out = platform::make_node<T>(std::forward<A>(in_args)...);
  out->construct();
  return out;
}

}  // namespace vesk::contents::shop::ui::pick_shop::obj
