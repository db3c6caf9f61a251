#pragma once
// A minimal window for tests of what every window does: it lives the popup base's whole
// life with a kind's options, layer and atlas (loading circle, build, deferred show,
// fades, backdrop, tap outside, back key, dispose) and shows a panel with a title, one
// line and a close button. Its show argument is kept and otherwise unused.
// make_kind_as_test_window makes a kind's windows as this one for a scope, in place of the
// kind's own window.
#include <any>
#include <memory>
#include <string>

#include "support/popup_maker.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_info.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::test {

class test_window : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const ui::popup::gpu::popup_kind_info& info() const { return info_; }
  const std::any& arg() const { return arg_; }
  int build_count() const { return build_count_; }
  const std::shared_ptr<ui::util::gpu::text_button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  // Makes kind in_kind as this window until the answer goes out of scope, which gives the
  // kind its own window back.
  [[nodiscard]] static scoped_popup_maker make_kind_as_test_window(unsigned in_kind);

 protected:
  test_window(const ui::popup::gpu::popup_kind_info& in_info, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  ui::popup::gpu::popup_kind_info info_;
  std::any arg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<ui::util::gpu::text_button> btn_close_;
  int build_count_ = 0;
};

}  // namespace vesk::test
