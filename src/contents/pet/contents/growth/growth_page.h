#pragma once
// The frame of a pet growth page: the page_info it is filled with (the pet shown, whether
// it sits in the card's party, the card's dungeon), the page's buying button at the right
// of the page, whose tap runs on_main_click while the page stands, and the owned pet the
// page shows. Each page adds its own texts and what its refresh and its tap do.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::obj::pet::logic::info {
class pet_info;
}

namespace vesk::contents::pet::contents::growth {

namespace obj {
class btn_level_up;
}

class growth_page : public ui::common::part_abstract {
 public:
  // Takes a page_info; false without one.
  bool set_info(const std::any& in_info) override;
  void dispose() override;

 protected:
  growth_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(in_type, std::move(in_atlas)) {}
  // Adds the buying button with that caption, where every page has it.
  void init_main_btn(const std::string& in_caption);
  // The tap on the buying button.
  virtual void on_main_click() = 0;
  // The owned pet shown, with a pet record; null for none or once disposed.
  const ::vesk::obj::pet::logic::info::pet_info* shown_pet() const;

  std::shared_ptr<obj::btn_level_up> btn_main_;
  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
  bool is_party_ = false;

 private:
  platform::listener_handle click_;
};

}  // namespace vesk::contents::pet::contents::growth
