#pragma once
// The owned doll's detail (popup kind 42), opened with the doll type: its name, picture,
// current ability and remaining time counting down with the doll clock, and ten more
// minutes for the price of shop goods 18 (not sold for the gold and knight dolls while a
// period runs, nor for a magic doll with the retired ability).
#include <any>
#include <memory>

#include "contents/buff_doll/ui/buff_doll_popup.h"

namespace vesk::contents::buff_doll::ui::buff_doll_detail {

class btn_buy;

class buff_doll_detail : public buff_doll_popup {
 public:
  static constexpr int32_t GOODS_TIME_ADD = 18;

  buff_doll_detail(int in_type, bool in_is_auto_remove);
  ~buff_doll_detail() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  bool refresh() override;

  // The buy button: the confirmation, then the payment and the extension.
  void on_buy();
  // What confirming does: pays goods 18 and adds 600 s; nothing once the doll is gone.
  static void buy(int32_t in_type);

  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_time_add() const { return txt_time_add_; }
  const std::shared_ptr<btn_buy>& buy_btn() const { return btn_buy_; }

 protected:
  void init_contents() override;
  void on_refresh_event() override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_time_add_;
  std::shared_ptr<btn_buy> btn_buy_;
};

}  // namespace vesk::contents::buff_doll::ui::buff_doll_detail
