#pragma once
// The deck tab of the pet management panel: a scrolling list with one row per deck,
// made for the party the panel shows. While shown it redraws a deck's row when that deck
// is bought. Built with the panel and disposed with it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::pet::contents::manage::pet_deck {

namespace list {
class list;
}

class pet_deck : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 2;
  static constexpr double LIST_WIDTH = 610;
  static constexpr double LIST_HEIGHT = 450;

  static std::shared_ptr<pet_deck> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The page's buttons whose taps open windows, as every window placing the page joins them (the
  // pet window, the dungeon party window): a row's brief button (the deck's brief, given the
  // deck's index) and the rows' pet pictures (an owned pet's card, a pet not owned its brief, of
  // the picture tapped). in_find answers the page as the window holds it (null: none).
  static std::vector<::vesk::ui::popup::gpu::popup::opener> joins(std::function<pet_deck*()> in_find);

  void init_etc() override;
  // The party index (an int); false without one.
  bool set_info(const std::any& in_data) override;
  int32_t party_index() const { return party_index_; }
  std::shared_ptr<list::list> deck_list() const;
  // The deck of the row whose brief button was tapped last (-1: none yet), which the pet
  // window's join gives the brief.
  int32_t tapped_deck() const { return tapped_deck_; }
  void set_tapped_deck(int32_t in_index) { tapped_deck_ = in_index; }
  void dispose() override;

 protected:
  pet_deck(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(in_type, std::move(in_atlas)) {}
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle refresh_listener_;
  int32_t party_index_ = -1;
  int32_t tapped_deck_ = -1;
};

}  // namespace vesk::contents::pet::contents::manage::pet_deck
