#pragma once
// The daily-mission-complete toast (kind 58): a text beside the daily mission picture.
// The picture widget (100 x 100) loads the daily missions' one picture, whose address
// the missions give.
#include <memory>
#include <string>

#include "ui/common/pic/pic.h"
#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice_daily_mission : public notice_abstract {
 public:
  void dispose() override;
  const std::shared_ptr<ui::common::pic::pic>& pic() const { return pic_; }
  // The address loaded (empty without the missions).
  static std::string pic_url();

 protected:
  notice_daily_mission(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_img() override;
  void init_txt() override;
  bool refresh() override;

 private:
  std::shared_ptr<ui::common::pic::pic> pic_;
};

}  // namespace vesk::ui::popups::notice
