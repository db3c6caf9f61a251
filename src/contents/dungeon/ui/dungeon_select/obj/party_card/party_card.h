#pragma once
// A card of a dungeon list that shows the dungeon's own party: the card type (set_info,
// an int; -1 once cleared), the background picture, the dungeon's name at the top and the
// party overview of the dungeon with the button that changes it. Kind Item names the
// dungeon of a card type (Item::dungeon_of), the name the dungeon window joins its cards'
// party buttons by (Item::PARTY_JOIN), and adds its own lines and buttons; its
// refresh starts with begin_refresh and ends with refresh_party. Made by its list.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_card {

template <class Item, int H>
class party_card : public ::vesk::ui::gpu::list::sized_list_item<278, H>, public std::enable_shared_from_this<Item> {
  using sized = ::vesk::ui::gpu::list::sized_list_item<278, H>;

 public:
  using sized::sized;
  bool set_info(const std::any& in_data) override {
    if (const auto* t = std::any_cast<int>(&in_data)) type_ = *t;
    return true;
  }
  bool clear() override {
    party_ = kit::clear_sprite(party_);
    img_bg_ = kit::clear_img(img_bg_, false);
    txt_name_ = kit::clear_text(txt_name_);
    type_ = -1;
    return sized::clear();
  }

  int type() const { return type_; }
  int32_t dungeon_index() const { return Item::dungeon_of(type_); }
  int refresh_count() const { return refresh_count_; }
  const std::shared_ptr<party_overview::party_overview>& party() const { return party_; }

 protected:
  using kit = ::vesk::ui::util::gpu::util;

  // The background picture in_bg over the whole card and the name line.
  void init_card(const char* in_bg) {
    auto* l = this->layer_.get();
    img_bg_ = dungeon_select_util::img(l, this->atlas_, in_bg, 0, 0, sized::WIDTH, sized::HEIGHT);
    txt_name_ = kit::init_text(l, 10, 20, sized::WIDTH - 20, 36, 24, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                               "center", "center");
  }
  // False, and nothing is counted, while the card has no layer or type or the hero is
  // moving on its own.
  bool begin_refresh() {
    if (!this->layer_ || type_ < 0 || this->is_strong_auto_move()) return false;
    ++refresh_count_;
    return true;
  }
  void set_name(const std::string& in_name) { kit::set_text(txt_name_.get(), in_name); }
  // Makes the party overview of the card's dungeon (again when the card changed dungeon).
  void refresh_party() {
    party_overview::party_overview::refresh_card(party_, this->layer_.get(), dungeon_index(), this->atlas_,
                                                 sized::WIDTH, 196, 46, 44);
    if (party_) party_->set_join(Item::PARTY_JOIN);
  }

  int type_ = -1;

 private:
  int refresh_count_ = 0;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<party_overview::party_overview> party_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_card
