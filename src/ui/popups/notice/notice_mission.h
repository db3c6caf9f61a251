#pragma once
// The mission-complete toast (kind 57): a text with the mission line's picture and target.
// TODO: the mission services (base record, player's progress, record at the player's
// level) and the mission picture factory come with the mission subsystem; until then no
// record is found, and the toast closes at once as it does for a missing record.
#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice_mission : public notice_abstract {
 public:
  int mission_base_index() const { return mission_base_index_; }

 protected:
  notice_mission(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_txt() override;
  void set_info(const nlohmann::json& in_arg) override;
  bool refresh() override;

 private:
  int mission_base_index_ = -1;
};

}  // namespace vesk::ui::popups::notice
