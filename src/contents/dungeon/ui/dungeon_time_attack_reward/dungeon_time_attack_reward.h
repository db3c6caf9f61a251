#pragma once
// The time attack's reward table (kind 119): the twenty distance bands with their
// rebirth-point ratios, the band of this week's record marked, and the my-record row
// (this week's distance, its reward, the new-best bonus while the week beats the best).
// Opened from the time-attack card of the dungeon selection; reads the record afresh on
// every show and changes nothing. Closed by its close button, a tap outside or the back
// key. Disposed after closing.
#include <any>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward {

namespace list {
class list;
}

// The my-record row: the week's distance, the reward of its band ("" while 0) and the
// new-best text, shown only while the week is above the best.
class my_record {
 public:
  std::shared_ptr<platform::text_field> txt_distance;
  std::shared_ptr<platform::text_field> txt_reward;
  std::shared_ptr<platform::text_field> txt_new;
  bool refresh();
};

class dungeon_time_attack_reward : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 1180;
  static constexpr double HEIGHT = 700;
  static constexpr double LIST_WIDTH = 1126;
  static constexpr double LIST_HEIGHT = 460;

  dungeon_time_attack_reward(int in_type, bool in_is_auto_remove);

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_close();

  const my_record& record_row() const { return my_record_; }
  std::shared_ptr<list::list> band_list() const;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

 protected:
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  bool refresh() override;

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_help_;
  my_record my_record_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward
