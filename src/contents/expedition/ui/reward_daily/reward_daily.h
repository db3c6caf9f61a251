#pragma once
// The expedition daily-reward popup (kind 53): the daily rewards one background step
// paid, one holding per dungeon. A single reward gets the detailed layout with its enter
// button, several the row layout. Only its buttons and the back key close it. Disposed
// after closing.
#include <any>
#include <memory>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::reward::logic {
class reward_dungeon_data;
}

namespace vesk::contents::expedition::ui::reward_daily {

class type_single;
class type_multi;

class reward_daily : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 450;
  using holding_list = std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>;

  reward_daily(int in_type, bool in_is_auto_remove);

  // The argument: a holding_list of the dungeons paid.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<type_single>& single() const { return single_; }
  const std::shared_ptr<type_multi>& multi() const { return multi_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  bool refresh_contents();
  void close();

  holding_list list_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<type_single> single_;
  std::shared_ptr<type_multi> multi_;
};

}  // namespace vesk::contents::expedition::ui::reward_daily
