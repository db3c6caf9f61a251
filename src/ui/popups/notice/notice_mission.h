#pragma once
// The mission-complete toast (kind 57): a text with the mission line's picture labelled
// with the line's current goal. It keeps one picture and has the missions make a new one
// only when the line's kind differs; a line without records closes the toast at once.
#include <memory>

#include "ui/popups/notice/notice_abstract.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::ui::popups::notice {

class notice_mission : public notice_abstract {
 public:
  int mission_base_index() const { return mission_base_index_; }
  const std::shared_ptr<platform::display_object>& pic() const { return pic_; }
  void dispose() override;

 protected:
  notice_mission(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_txt() override;
  void set_info(const nlohmann::json& in_arg) override;
  bool refresh() override;

 private:
  int mission_base_index_ = -1;
  std::shared_ptr<platform::display_object> pic_;
};

}  // namespace vesk::ui::popups::notice
