#pragma once
// Base of the small notices drawn on the message box frame: an html message, one button
// centred under it on every show, an optional one-line title. The kinds fill in what a
// show does and what the button does. Made by the popup factory, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/popups/common/obj/common_frame_abstract.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::common::obj {

class common_notice_abstract : public common_frame_abstract {
 public:
  ~common_notice_abstract() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<util::gpu::text_button>& btn() const { return btn_; }

 protected:
  // in_desc / in_btn: the message and the button caption ("" leaves them for the kind);
  // in_btn_texture: "btn_no" or "btn_yes" of the frame's atlas.
  common_notice_abstract(int in_type, bool in_is_auto_remove, std::string in_desc, std::string in_btn,
                         std::string in_btn_texture, std::string in_title = "");
  void init_contents() override;
  // Kind hooks: store the argument (before the base show), the rest of a show after it,
  // and the button.
  virtual void set_arg(const std::any&) {}
  virtual void on_show() {}
  virtual void onClick() {}
  void center_btn();
  // For kinds that show a message made from their argument: an empty one hides the
  // notice at once; otherwise it is shown and only the button closes the notice.
  void show_desc_or_hide(const std::string& in_text);
  // The button's first tap closes the notice; later taps do nothing.
  void close_once();

  std::shared_ptr<util::gpu::text_button> btn_;

 private:
  std::string desc_;
  std::string btn_str_;
  std::string btn_texture_;
  std::string title_;
};

}  // namespace vesk::ui::popups::common::obj
