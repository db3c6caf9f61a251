#pragma once
// The plain toast (kind 7): a text, with or without its background band.
#include <memory>

#include "ui/popups/notice/notice_abstract.h"

namespace vesk::ui::popups::notice {

class notice : public notice_abstract {
 public:
  bool is_show_bg() const { return is_show_bg_; }

 protected:
  notice(int in_type, bool in_is_auto_remove) : notice_abstract(in_type, in_is_auto_remove) {}
  void set_info(const nlohmann::json& in_arg) override;
  bool refresh() override;

 private:
  bool is_show_bg_ = true;
};

}  // namespace vesk::ui::popups::notice
