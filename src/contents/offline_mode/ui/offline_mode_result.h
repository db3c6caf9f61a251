#pragma once
// The time-away result window (popup kind 43): the gold, the stages and boxes of the
// record, a confirm button and a doubling button. It pays the gold exactly once per
// showing: the single gold on confirm or any other close, twice the gold on the
// doubling press (whatever the advert then does); the advert's "complete" shows the
// notice of the doubled gold and closes the window. Made on show, disposed after hiding. A
// showing opened again on the record an earlier one paid (the window showing itself once built
// after a hide) shows "0 GOLD", offers no doubling and pays nothing.
// The rules also run on a window that was never built (no popup layer), which the
// offline-reward service uses when there is no popup system.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::offline_mode::ui {

class offline_mode_result : public vesk::ui::popup::gpu::popup {
 public:
  static constexpr const char* REASON_SINGLE = "offline_mode";
  static constexpr const char* REASON_DOUBLE = "offline_gold_x2";

  ~offline_mode_result() override;

  // The argument, when given, is the record (a nlohmann::json object).
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  // Taken down with every window (a re-login), shown or waiting for its place (in_arg then its
  // record): pays the single gold with its notice when this showing paid nothing yet. The stages
  // and boxes were granted at the take, so the gold is all that is left to pay.
  void take_down(const std::any& in_arg) override;
  void dispose() override;

  // The rules: stores the record's values (null keeps the stored ones) and opens.
  bool open_record(const nlohmann::json* in_record);
  // Closes by any road; pays the single gold when nothing was paid in this showing.
  // False when it was not open.
  bool close_record();
  void on_confirm();
  void on_double();
  bool is_double_enabled() const;

  bool is_show() const { return is_show_; }
  bool did_take_gold() const { return did_take_gold_; }
  double earn_gold() const { return earn_gold_; }
  int32_t current_stage() const { return current_stage_; }
  int32_t earn_reward_box() const { return earn_reward_box_; }
  // Texts of the window: the gold line, the description and (debug builds) the time away.
  std::string gold_text() const;
  std::string desc_text() const;
  std::string debug_text() const;

  const std::shared_ptr<platform::text_field>& txt_gold() const { return txt_gold_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_double() const { return btn_double_; }

  offline_mode_result(int in_type, bool in_is_auto_remove);

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  void onHide() override;

 private:
  void on_ad_complete(const platform::common_event& in_event);
  // Pays once per showing; false when this showing already paid.
  bool take_gold(double in_amount, const char* in_reason);
  // Ends the showing: the single gold with its notice, unless this showing paid already. False
  // when it was not open.
  bool end_showing();
  void fill_texts();

  double earn_gold_ = 0;
  // The hold of the record's gold until it is paid (0: none).
  uint64_t held_ = 0;
  int32_t clear_stage_ = 0;
  int32_t current_stage_ = 0;
  double sec_ = 0;
  int32_t earn_reward_box_ = 0;
  int32_t stage_clear_count_ = 0;
  bool did_take_gold_ = false;
  bool is_clicked_ = false;
  bool is_show_ = false;
  // This showing opened on a record an earlier showing paid: it pays and shows no gold.
  bool is_spent_ = false;
  platform::listener_handle ad_listener_;

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_gold_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_debug_;
  std::shared_ptr<platform::image> img_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_confirm_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_double_;
};

}  // namespace vesk::contents::offline_mode::ui
