#pragma once
// A row of the special equipment page: one special armour at the price of its goods,
// worn by a display-only heroine, with its name, picture and symbol, a product line, a question button that opens the
// armour's details and a buy button. Buying asks for confirmation, then checks the
// connection and that the equipment inventory will take the armour before anything is
// paid, pays from the wallet, adds a newly rolled item and shows it; a refused item is
// paid back. The question button tells the shop's page the row's armour and opens its details
// through the shop's join. Made by the special equipment list with (atlas, list).
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::shop::ui {
class buy_btn;
}
namespace vesk::obj::hero::ui {
class hero;
}

namespace vesk::contents::shop::ui::special_equipment::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<256, 444> {
 public:
  // Where the heroine's feet and the armour's slot stand in the row.
  static constexpr double HERO_X = 90;
  static constexpr double HERO_Y = 236;
  static constexpr double SLOT_X = 168;
  static constexpr double SLOT_Y = 110;
  // The reason reported with the currency change.
  static constexpr const char* REASON = "buy armor";
  // The window the question button opens: the brief of an equipment not owned, which
  // equipment's screens show_detail_popup_equipment opens without an inventory index.
  static constexpr unsigned QUESTION_OPENS = common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE;
  // The name the shop joins the question button by, which its tap runs.
  static constexpr const char* QUESTION_JOIN = "special_equipment_question";

  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner);
  // A goods_row_info with equipment_index and goods_type; false for anything else.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;

  int32_t equipment_index() const { return equipment_index_; }
  int32_t goods_type() const { return goods_type_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<buy_btn>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_question() const { return btn_question_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& pic_symbol() const { return pic_symbol_; }
  // The display-only heroine and the dress she was last put in (-1 before any).
  const std::shared_ptr<::vesk::obj::hero::ui::hero>& hero() const { return hero_; }
  int32_t dressed_index() const { return dressed_index_; }

  // A tap on the buy button: the confirm popup whose confirmation runs purchase().
  bool click_buy();
  // A tap on the question button: tells the page the row's armour, then runs the shop's
  // question join.
  bool click_question();
  // The confirmed purchase; the new inventory index, or -1 when nothing was bought.
  int32_t purchase();

 protected:
  void init() override;

 private:
  // Asks for the heroine to wear the row's armour: at once when her model is in, else
  // when it loads. The request stays, so every later refresh re-applies the look.
  void ask_model_refresh();
  bool refresh_model();

  int32_t equipment_index_ = -1;
  int32_t goods_type_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_product_bg_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
  // The armour's symbol, 83 by 83; empty for an armour without one.
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_symbol_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_product_;
  std::shared_ptr<platform::text_field> txt_product_line_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_question_;
  std::shared_ptr<buy_btn> btn_buy_;
  std::shared_ptr<::vesk::obj::hero::ui::hero> hero_;
  platform::listener_handle model_listener_;
  bool need_refresh_model_ = false;
  bool did_load_model_ = false;
  int32_t dressed_index_ = -1;
  // Gone with the row: a tap or a confirmation that arrives after the row went does nothing.
  platform::owner_token alive_;
};

}  // namespace vesk::contents::shop::ui::special_equipment::list
