#pragma once
// A row of the shop's currency, package, item, buff doll and free lists: the row
// background, the goods' name, what it gives and its price button; a tap on the button
// starts the goods' cash purchase, buys the gold or magic doll goods for star stones
// after a confirmation, or opens the buff doll window of a knight or gold doll. Made by a
// goods_list with (atlas, list).
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/goods_rows.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::shop::ui {

class buy_btn;

class goods_row : public ::vesk::ui::gpu::list::sized_list_item<256, 444> {
 public:
  // The body: what the goods give or do, between the title and the bonus line.
  static constexpr double BODY_Y = 96;
  static constexpr double BODY_HEIGHT = 190;
  // The windows the button of a knight or gold doll's row opens: the advert offer of a doll
  // not owned, the owned doll's time and extension, or the ability choice of a period's
  // knight.
  static constexpr unsigned DOLL_AD_OPENS = common_lib::popup::popup_enums::POPUP_BUFF_DOLL_AD;
  static constexpr unsigned DOLL_DETAIL_OPENS = common_lib::popup::popup_enums::POPUP_BUFF_DOLL_DETAIL;
  static constexpr unsigned DOLL_SELECT_OPENS = common_lib::popup::popup_enums::POPUP_BUFF_DOLL_SELECT;
  // The name the shop joins the doll rows' buttons that open the kind by (the advert, the
  // detail or the select), which a doll row's tap runs.
  static const char* doll_join(unsigned in_opens);

  goods_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner, int32_t in_tab);
  // A goods_row_info; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;

  const goods_row_info& info() const { return info_; }
  const std::shared_ptr<buy_btn>& btn_buy() const { return btn_buy_; }
  std::string title() const;
  std::string price() const;
  // What the goods give (a package's rewards, a line each) or do; "" for nothing to say.
  std::string body() const;
  // The bonus rubies that come with the goods ("+46루비"); "" without any.
  std::string bonus() const;
  // The purchase a tap on the price button starts; false when nothing was started. On
  // the free page it asks for the advert, or says that the device shows none.
  bool buy();
  // A row of the free page, which sells adverts rather than goods.
  bool is_advert_row() const;
  // The window a tap on the button opens as the dolls stand now (one of the DOLL_ kinds);
  // -1 on a row whose button buys or asks for a confirmation.
  int doll_opens() const;

 protected:
  void init() override;

 private:
  // The buff doll feature's own numbers of its dolls.
  static constexpr int32_t DOLL_GOLD = 0;
  static constexpr int32_t DOLL_KNIGHT = 1;
  static constexpr int32_t DOLL_MAGIC = 2;
  static constexpr int32_t DOLL_PERIOD = 3;
  // The gold goods give the gold of this many kills at the main dungeon's stage.
  static constexpr double GOLD_KILLS_PER_PURCHASE = 100;

  bool show_advert();
  bool confirm_purchase();
  // Pays the goods with its star stones and grants it; false (the shortage popup shown)
  // when the wallet is short.
  static bool purchase(int32_t in_goods_type);
  bool show_doll(int32_t in_doll_type);
  // Declares on a doll row's button the shop's joins its tap may run (once the row has both its
  // button and its goods).
  void declare_doll_joins();
  static unsigned doll_opens(int32_t in_doll_type);
  // The doll of a knight or gold doll's row; -1 on every other row.
  int32_t doll_type() const;

  int32_t tab_;
  goods_row_info info_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_body_;
  std::shared_ptr<platform::text_field> txt_value_;
  std::shared_ptr<buy_btn> btn_buy_;
  // Gone with the row: a tap that reaches its button after the row went does nothing.
  platform::owner_token alive_;
};

}  // namespace vesk::contents::shop::ui
