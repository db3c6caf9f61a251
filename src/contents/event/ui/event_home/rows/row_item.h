#pragma once
// One row of the event window's lists (events, notices, messages): a background, a
// title, a description and an optional action button. Made by row_list; its row sprite
// is recycled as the list scrolls.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::event::ui::event_home::rows {

// What a row shows; the key ties a row to what it stands for (an event id, a notice
// kind, a message number).
struct row_info {
  int32_t key = -1;
  std::string title;
  std::string desc;
  std::string button;
  bool enabled = true;
  std::function<void()> on_tap;
};

class row_item : public ::vesk::ui::gpu::list::list_item {
 public:
  row_item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner, double in_width,
           double in_height);
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  double width() const override { return width_; }
  double height() const override { return height_; }
  const row_info& info() const { return info_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  // The row's action, as its button runs it (ignored while disabled or dragging).
  void on_tap();

 protected:
  void init() override;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 private:
  double width_;
  double height_;
  row_info info_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
};

}  // namespace vesk::contents::event::ui::event_home::rows
