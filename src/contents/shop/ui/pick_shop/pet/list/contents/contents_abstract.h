#pragma once
// The panel of a pet pick row, bound to one pick type: a pick panel with the pet pick
// window of the draw's star range, a fix-count line and a buy control. Paid kinds show the
// price of their goods and confirm before the draw; ticket kinds show the tickets left and
// draw at once; choice kinds first let the player choose the pet. The kinds and what they
// draw are the rows of KINDS. Owned by its row.
#include <cstdint>
#include <memory>
#include <optional>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/obj/pick_panel.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
}
namespace vesk::contents::shop::ui {
class buy_btn;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window {
class window;
}

namespace vesk::contents::shop::ui::pick_shop::pet::list::contents {

class contents_abstract : public obj::pick_panel {
 public:
  static constexpr int32_t PICK_FIX_FREE_COUNT = 15;
  // The window the help button opens: the brief of the draw's pets (the pet picks'
  // show_card_brief).
  static constexpr unsigned HELP_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF;
  // The window the button of a choice ticket's panel opens: the choice of the pet drawn.
  static constexpr unsigned CHOICE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CHOICE;
  // The name of the pick shop's join a choice ticket's button runs.
  static constexpr const char* CHOICE_JOIN = "pet_choice";
  // How a kind draws.
  enum class road { paid, ticket, choice };
  struct kind {
    int32_t list_type;
    int32_t pick_type;
    road way;
    int32_t star_min;
    int32_t star_max;
    // The pet card brief's show type of the help button.
    int32_t show_type;
    // The tutorial the tap and the draw move on (0: none).
    int32_t tutorial;
  };
  static const kind* find_kind(int32_t in_list_type);

  int32_t pick_type() const { return pick_type_; }
  // A choice ticket's panel, whose button opens CHOICE_OPENS.
  bool is_choice() const { return kind_.way == road::choice; }
  int32_t choice_pet_index() const { return choice_pet_index_; }
  const std::shared_ptr<platform::text_field>& txt_fix_count() const { return txt_fix_count_; }
  window::window* pick_window() const;
  // Paid kinds: the goods' price (false without a goods record or price); ticket kinds:
  // the ticket count.
  bool set_info(int32_t in_goods_type) override;
  platform::display_object* btn_buy() const override;
  void onClickBuy() override;
  // The brief of the draw's pets at the first pickable five-star pet, in the kind's show type;
  // none without such a pet.
  std::optional<common_lib::popup::popup_call> help_call() const override;
  // A choice kind's ticket held.
  bool check_choice() override { return has_enough_cost(); }
  void dispose() override;

 protected:
  contents_abstract(const kind& in_kind, ::vesk::ui::gpu::list::list_item* in_owner,
                    std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  std::shared_ptr<obj::window_abstract> make_window() override;
  void init_btn_buy() override;
  void onClickHelp() override;
  const char* help_join() const override { return "pet_help"; }
  void onPick() override;
  bool has_enough_cost() override;
  bool do_pick() override;
  void set_fix_count();

 private:
  void on_choice(int32_t in_index);

  kind kind_;
  int32_t pick_type_;
  int32_t choice_pet_index_ = -1;
  std::shared_ptr<platform::text_field> txt_fix_count_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<ui::buy_btn> btn_price_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_ticket_;
  platform::listener_handle choice_listener_;
};

// The panels by list type (the pick page's rows); none for a list type without one.
std::shared_ptr<contents_abstract> make_contents(int32_t in_list_type, ::vesk::ui::gpu::list::list_item* in_owner,
                                                 const std::shared_ptr<platform::texture_atlas>& in_atlas);

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list::contents
