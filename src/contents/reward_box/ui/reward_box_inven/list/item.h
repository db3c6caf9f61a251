#pragma once
// One slot of the reward box grid: a held box (its picture and countdown), a free slot or
// a slot not bought yet (dimmed). A tap on a box opens it when ready, else its detail.
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::reward_box::logic::info {
class reward_box_info;
}

namespace vesk::contents::reward_box::ui::reward_box_inven::list {

// What the grid hands each slot: the box held there (or none) and whether the slot is
// within the capacity.
struct grid_entry {
  std::shared_ptr<logic::info::reward_box_info> info;
  bool is_enable = false;
};

class item : public ::vesk::ui::gpu::list::sized_list_item<73, 73> {
 public:
  static constexpr double PIC = 67;
  // The window a tap on a held box not yet complete shows: the box's brief; the name its
  // window joins the rows' pictures by, which a row's tap runs.
  static constexpr unsigned BRIEF_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_REWARD_BOX_BRIEF;
  static constexpr const char* BRIEF_JOIN = "box_brief";
  using sized_list_item::sized_list_item;
  ~item() override;

  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset() override;
  bool clear() override;
  bool refresh_cooltime();
  void on_touch_pic();

  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<platform::image>& img_box() const { return img_box_; }
  const std::shared_ptr<platform::text_field>& txt_time() const { return txt_time_; }
  const std::shared_ptr<logic::info::reward_box_info>& info() const { return info_; }
  bool is_enable() const { return is_enable_; }
  // The countdown text of a number of seconds: hours:minutes from an hour on, else
  // minutes:seconds, without leading zeros.
  static std::string str_time(int32_t in_seconds);

 protected:
  void init() override;

 private:
  platform::owner_token alive_;
  std::shared_ptr<logic::info::reward_box_info> info_;
  bool is_enable_ = false;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_box_;
  std::shared_ptr<platform::text_field> txt_time_;
  int32_t shown_grade_ = -1;
  platform::listener_handle touch_;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_inven::list
