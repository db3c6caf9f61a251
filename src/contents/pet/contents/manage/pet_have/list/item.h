#pragma once
// One pet of the owned and all pet grids: the pet's picture with its stars and level
// (greyed with its table stars when not owned). A tap opens the pet's card walking the
// grid's pets, or the brief card for a pet not owned. Its row sprite is recycled.
#include <any>
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_pet;
}

namespace vesk::contents::pet::contents::manage::pet_have::list {

// The entry of one grid cell: the pet, the party the page shows, and the card show type
// its tap opens with.
struct item_info {
  int32_t pet_index = -1;
  int32_t party_index = -1;
  int32_t show_type = 1;
};

class item : public ::vesk::ui::gpu::list::sized_list_item<100, 110> {
 public:
  // The window a tap on an owned pet shows: its card (pet_manager::show_card).
  static constexpr unsigned OWNED_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD;
  // The window a tap on a pet not owned shows (the all tab): its brief.
  static constexpr unsigned NOT_OWNED_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD_BRIEF;
  // The names the pet window joins the tiles by, which a tile's tap runs after telling its
  // page the tile's entry.
  static constexpr const char* OWNED_JOIN = "owned_pet";
  static constexpr const char* NOT_OWNED_JOIN = "not_owned_pet";

  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  void touch();
  const item_info& info() const { return info_; }
  int32_t pet_index() const { return info_.pet_index; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_pet>& pic() const { return pic_; }
  // The pet's name, shown while its picture is a stand-in.
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_lv() const { return txt_lv_; }
  bool clear() override;

 protected:
  void init() override;

 private:
  void fit_stars();
  item_info info_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<::vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::shared_ptr<platform::text_field> txt_name_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::pet::contents::manage::pet_have::list
