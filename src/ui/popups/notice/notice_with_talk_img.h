#pragma once
// The toast with a speaker's picture (kind 44), on the left or the right of the text.
// TODO: the picture is loaded by the picture widget (ui/common/pic) once it exists; until
// then the picture area stays empty, as it does for a picture that fails to load.
#include <memory>
#include <string>

#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice_with_talk_img : public notice_abstract {
 public:
  const std::string& img_path() const { return img_path_; }
  int dir() const { return dir_; }
  const std::shared_ptr<platform::display_object_container>& pic() const { return pic_; }
  void dispose() override;

 protected:
  notice_with_talk_img(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void init_img() override;
  void init_txt() override;
  void set_info(const nlohmann::json& in_arg) override;
  bool refresh() override;

 private:
  std::string img_path_;
  std::string loaded_path_;
  int dir_ = 0;
  std::shared_ptr<platform::display_object_container> pic_;
};

}  // namespace vesk::ui::popups::notice
