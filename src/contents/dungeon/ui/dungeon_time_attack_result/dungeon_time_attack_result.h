#pragma once
// The time-attack result popup (kind 118) ending every run: the distance, this week's
// record, the best record, the new-best bonus and each pet's damage, with three ways
// on: close (the world), retry (a new run on a free game or after a paid confirmation;
// the new run's intro pays) and add time (60 more seconds for a rising price in star
// stones). A choice takes effect once the hide has finished; the first accepted choice
// ends the popup, later taps are ignored. Disposed after closing.
#include <any>
#include <memory>
#include <vector>

#include "obj/unit/util/unit_deal_data.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::dungeon::ui::dungeon_result::obj {
class btn_challenge;
}

namespace vesk::contents::dungeon::ui::dungeon_time_attack_result {

class dungeon_time_attack_result : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 760;
  static constexpr double HEIGHT = 560;
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_RETRY = 1;
  static constexpr int STATE_ADD_TIME = 2;
  static constexpr double DEAL_ITEM_GAP = 109;

  dungeon_time_attack_result(int in_type, bool in_is_auto_remove);

  // The argument: a dungeon_time_attack_result_data; kept for the show without argument.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_exit();
  void on_retry();
  void on_add_time();

  int state() const { return state_; }
  int act() const { return act_; }
  const std::shared_ptr<platform::text_field>& txt_record() const { return txt_record_; }
  const std::shared_ptr<platform::text_field>& txt_week() const { return txt_week_; }
  const std::shared_ptr<platform::text_field>& txt_best() const { return txt_best_; }
  const std::shared_ptr<platform::text_field>& txt_add_time_cost() const { return txt_add_time_cost_; }
  const std::shared_ptr<dungeon_result::obj::btn_challenge>& btn_retry() const { return btn_retry_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_add_time() const { return btn_add_time_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  // The damage row: one picture and one number per pet, in the argument's order.
  std::vector<std::string> deal_texts() const;

 protected:
  void init() override;
  void init_contents() override;
  void onHide() override;

 private:
  bool refresh() override;
  void refresh_deal_list();
  void leave(int in_state);

  int act_ = -1;
  std::vector<obj::unit::util::unit_deal_data> deal_vec_;
  int state_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_record_;
  std::shared_ptr<platform::text_field> txt_week_;
  std::shared_ptr<platform::text_field> txt_best_;
  std::shared_ptr<platform::text_field> txt_bonus_;
  std::shared_ptr<platform::text_field> txt_deal_title_;
  std::shared_ptr<platform::display_object_container> deal_list_;
  std::vector<std::shared_ptr<platform::text_field>> deal_texts_;
  std::shared_ptr<dungeon_result::obj::btn_challenge> btn_retry_;
  platform::listener_handle retry_listener_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_add_time_;
  std::shared_ptr<platform::text_field> txt_add_time_cost_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_result
