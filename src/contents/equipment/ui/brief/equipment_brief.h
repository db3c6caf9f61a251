#pragma once
// Popup kind 34: a newly obtained owned item in the owned-item view, optionally revealed
// step by step (name, grade 400 ms later, picture 400 ms after that, then a stat row and
// an ability line every 300 ms); the equip, close and set effect buttons fade in when the
// reveal ends, and a tap outside closes it only from 2000 ms into the reveal. Made by the
// popup manager on first use, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "contents/equipment/ui/brief/card_brief.h"
#include "contents/equipment/ui/brief/reveal_brief.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief : public card_brief<contents::equipment_content_have, reveal_brief> {
 public:  // The tutorial's request to point at the close button.
  static constexpr int STATE_FIND_CLOSE_BTN = 30;
  static constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

  // The record the popup reads: the item and whether to reveal it.
  struct arg_data {
    std::shared_ptr<logic::info::equipment_info> equipment_info;
    bool need_ani = false;
  };

  equipment_brief(int in_type, bool in_is_auto_remove);

  // The argument: arg_data; the reward service's pair of a json record ({"need_ani"})
  // and the item (std::shared_ptr<equipment_info>); or a json record {"equipment_info":
  // inventory index, "need_ani"}. Kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_set() const { return btn_set_; }

 protected:
  void init_contents() override;
  bool refresh() override;
  bool add_event() override;
  bool remove_event() override;
  bool start_reveal() override;
  std::vector<std::shared_ptr<platform::display_object>> buttons_after_reveal() override;

 private:
  void on_equip();
  void on_set_effect();
  void on_tutorial_state(const nlohmann::json& in_record);
  bool is_set_item() const;

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_equip_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_set_;
  std::shared_ptr<logic::info::equipment_info> item_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
