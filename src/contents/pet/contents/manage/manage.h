#pragma once
// The right half of the pet management popup: four tabs (owned pets, all pets, decks,
// compose) over their pages, a title and a description that follow the tab, and the
// close button ("event_hide"). The pages show the party that the party panel shows.
// Built and disposed with its popup.
#include <cstdint>
#include <map>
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

namespace vesk::contents::pet::contents::manage {

namespace tab {
class tab_list;
}

class manage : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_PET_COMPOSE_SHOW = "pet_compose_show";
  static constexpr const char* EVENT_PET_COMPOSE_HIDE = "pet_compose_hide";
  static constexpr double WIDTH = 650;
  static constexpr double HEIGHT = 640;
  // The number of cards one compose takes.
  static constexpr int COMPOSE_CARD_COUNT = 30;

  static std::shared_ptr<manage> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc();
  // False for a negative party.
  bool refresh(int32_t in_party_index);
  // The owned tab's first pet picture; null while another tab is current.
  std::shared_ptr<platform::display_object> get_enable_pet_item() const;
  void on_select(int in_type);

  int32_t party_index() const { return party_index_; }
  int current_type() const;
  ::vesk::ui::common::part_abstract* current() const { return current_; }
  ::vesk::ui::common::part_abstract* get_part(int in_type) const;
  const std::shared_ptr<tab::tab_list>& tab_list() const { return tab_list_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  manage() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> parts_;
  ::vesk::ui::common::part_abstract* current_ = nullptr;
  platform::listener_handle select_listener_;
  int32_t party_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage
