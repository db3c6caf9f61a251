#pragma once
// TODO: the minimal window of a popup kind whose own screen belongs to a later subsystem.
// It lives the popup base's whole life with the kind's options, layer and atlas (loading
// circle, build, deferred show, fades, backdrop, tap outside, back key, dispose) and
// shows a panel with the window's Korean title, a not-ready line and a close button, so
// that opening any kind works. Its show argument is kept and otherwise unused.
#include <any>
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popup::gpu {

class popup_stand_in : public popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const popup_kind_info& info() const { return info_; }
  const std::any& arg() const { return arg_; }
  int build_count() const { return build_count_; }
  const std::shared_ptr<util::gpu::text_button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  // The text key of the title a kind's stand-in shows.
  static std::string title_key(unsigned in_kind);

 protected:
  popup_stand_in(const popup_kind_info& in_info, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  popup_kind_info info_;
  std::any arg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<util::gpu::text_button> btn_close_;
  int build_count_ = 0;
};

}  // namespace vesk::ui::popup::gpu
