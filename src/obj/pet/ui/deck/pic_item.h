#pragma once
// One pet picture of a deck's picture row: the pet's picture and stars (its current
// stars when owned, its greyed base stars when not). A tap on it opens the pet's card,
// or its brief card for a pet not owned. Owned by its pic_list.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::common::pic {
class pic_pet;
}

namespace vesk::obj::pet::ui::deck {

class pic_list;

class pic_item : public platform::display_object_container {
 public:
  static constexpr double SIZE = 80;
  static constexpr float STAR_HEIGHT = 18;
  // The windows a tap opens (through its window's joins): an owned pet's card, a brief card for a
  // pet not owned.
  static constexpr unsigned OWNED_OPENS = common_lib::popup::popup_enums::POPUP_PET_CARD;
  static constexpr unsigned NOT_OWNED_OPENS = common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF;
  // The names the holding window joins the pictures by, which a tap runs after telling the
  // list the tapped pet.
  static constexpr const char* OWNED_JOIN = "deck_owned_pet";
  static constexpr const char* NOT_OWNED_JOIN = "deck_not_owned_pet";

  static std::shared_ptr<pic_item> create(pic_list* in_owner);

  // False, with the picture left empty, for a negative pet index.
  bool set_info(int32_t in_pet_index, int32_t in_party_index);
  void reset();
  void touch();
  int32_t pet_index() const { return pet_index_; }
  int32_t party_index() const { return party_index_; }
  const std::shared_ptr<vesk::ui::common::pic::pic_pet>& pic() const { return pic_; }
  void dispose() override;

 protected:
  explicit pic_item(pic_list* in_owner) : owner_(in_owner) {}

 private:
  void build();

  pic_list* owner_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
  int32_t pet_index_ = -1;
  int32_t party_index_ = -1;
};

}  // namespace vesk::obj::pet::ui::deck
