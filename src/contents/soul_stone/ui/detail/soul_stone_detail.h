#pragma once
// The soul stone window (popup kind 111), opened without an argument by the soul stone
// counters: the soul stones owned, those banked by the bolteron climb, and what soul
// stones are. Filled on every show; it never closes itself.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::soul_stone::ui::detail {

class soul_stone_detail : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 380;

  soul_stone_detail(int in_type, bool in_is_auto_remove);
  ~soul_stone_detail() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_info() const { return txt_info_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;
  bool refresh() override;

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_info_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::soul_stone::ui::detail
