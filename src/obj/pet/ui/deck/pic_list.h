#pragma once
// The picture row of a pet deck: four pet pictures side by side, filled from the deck's
// pets in order. Its owner (a deck row of a list, or none in the deck brief) decides
// whether the pictures take taps; the row lives as long as its parent.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::pet::ui::deck {

class pic_item;

class pic_list : public platform::display_object_container {
 public:
  static constexpr int COUNT = 4;
  static constexpr double GAP = 12;

  // in_enable_click: the owner's answer whether a tap counts now (none: always).
  static std::shared_ptr<pic_list> create(std::function<bool()> in_enable_click = {});

  // Empties the four pictures, then fills them with the list's pets that are 0 or more.
  bool refresh(const std::vector<int32_t>& in_pet_index_vec, int32_t in_party_index);
  bool enable_click() const { return enable_click_ ? enable_click_() : true; }
  pic_item* get_item(int in_index) const;
  // The picture tapped last tells its pet and party; its window's join takes the card's or the
  // brief's argument of it once (empty when none was tapped since).
  void set_tapped(int32_t in_pet_index, int32_t in_party_index);
  std::any take_card_arg();
  std::any take_brief_arg();
  void dispose() override;

 protected:
  explicit pic_list(std::function<bool()> in_enable_click) : enable_click_(std::move(in_enable_click)) {}

 private:
  void build();

  std::function<bool()> enable_click_;
  std::array<std::shared_ptr<pic_item>, COUNT> items_;
  int32_t tapped_pet_ = -1;
  int32_t tapped_party_ = -1;
};

}  // namespace vesk::obj::pet::ui::deck
