#pragma once
// The list panel of the dungeon party popup, its right half: a fixed title and
// description, a close button that sends "event_hide", and tabs for owned pets, all pets
// and pet decks (no deck tab for an expedition). The first refresh after it is built
// selects the owned tab; later refreshes refresh the page shown for the dungeon.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}

namespace vesk::contents::pet::contents::manage_dungeon {

namespace tab {
class tab_list;
}

class manage_dungeon : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr double WIDTH = 650;
  static constexpr double HEIGHT = 640;
  static constexpr int PAGE_COUNT = 3;

  static std::shared_ptr<manage_dungeon> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // False for a negative dungeon id.
  bool refresh(int32_t in_dungeon_index);
  // Builds the pages' grids and sort controls (once the popup's contents stand).
  void init_etc();
  void on_select(int in_type);
  void close();

  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<tab::tab_list>& tab_list() const { return tab_list_; }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& page(int in_type) const { return pages_[in_type]; }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& page_shown() const { return page_shown_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  manage_dungeon() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::array<std::shared_ptr<::vesk::ui::common::part_abstract>, PAGE_COUNT> pages_;
  std::shared_ptr<::vesk::ui::common::part_abstract> page_shown_;
  platform::listener_handle select_listener_;
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon
