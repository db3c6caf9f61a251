#pragma once
// The daily-mission-complete toast (kind 58): a text beside the daily mission picture.
// TODO: the picture ("overview_img/mission/daily.png" of the content folder) is loaded by
// the picture widget once it exists; until then its 100 x 100 area stays empty.
#include <memory>

#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice_daily_mission : public notice_abstract {
 public:
  static constexpr const char* PIC_PATH = "overview_img/mission/daily.png";
  void dispose() override;

 protected:
  notice_daily_mission(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_img() override;
  void init_txt() override;

 private:
  std::shared_ptr<platform::display_object_container> pic_;
};

}  // namespace vesk::ui::popups::notice
