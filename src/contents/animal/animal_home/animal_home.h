#pragma once
// The animal home (popup kind 101): the card tab, where an animal is inspected, bought
// or levelled, and the piece shop tab, under one soul stone counter. The show argument
// picks the tab (1 the shop); a further show while open switches to it in place. Made on
// show, disposed after hiding.
#include <any>
#include <memory>

#include "ui/common/tab/tab_popup.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::animal::animal_home {

namespace tab {
class tab_list;
}
namespace obj {
class soul_stone_count;
}

class animal_home : public ::vesk::ui::common::tab::tab_popup<tab::tab_list> {
 public:
  static constexpr double WIDTH = 740;
  static constexpr double HEIGHT = 710;

  animal_home(int in_type, bool in_is_auto_remove);
  ~animal_home() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;
  // Closes once and moves the reinforcement tutorial on.
  bool on_close() override;

  const std::shared_ptr<obj::soul_stone_count>& soul_stone() const { return soul_stone_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  void on_select(int in_type) override;
  int temp_tab_ = -1;
  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<obj::soul_stone_count> soul_stone_;
};

}  // namespace vesk::contents::animal::animal_home
