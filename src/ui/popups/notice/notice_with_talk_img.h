#pragma once
// The toast with a speaker's picture (kind 44), on the left or the right of the text.
// The picture widget (a 152 x 140 box) loads the speaker's picture; one that does not
// load leaves its area empty.
#include <memory>
#include <string>

#include "ui/common/pic/pic.h"
#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice_with_talk_img : public notice_abstract {
 public:
  static constexpr double PIC_WIDTH = 152;
  static constexpr double PIC_HEIGHT = 140;
  static constexpr const char* PIC_CATEGORY = "notice";
  const std::string& img_path() const { return img_path_; }
  int dir() const { return dir_; }
  const std::shared_ptr<ui::common::pic::pic>& pic() const { return pic_; }
  void dispose() override;

 protected:
  notice_with_talk_img(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_img() override;
  void init_txt() override;
  void set_info(const nlohmann::json& in_arg) override;
  bool refresh() override;

 private:
  std::string img_path_;
  int dir_ = 0;
  std::shared_ptr<ui::common::pic::pic> pic_;
};

}  // namespace vesk::ui::popups::notice
