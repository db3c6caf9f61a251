#pragma once
// The brief pet card (popup kind 46), opened with {pet_index, show_type, pet_index_vec}:
// a brief card in show mode, arrows that walk the given list or the show type's list,
// and the pet stat panel beside the card. Built on each show and disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contents/pet/pet_card/util/card_popup.h"

namespace vesk::contents::pet::contents::card_brief {
class card_brief;
}

namespace vesk::contents::pet::pet_card_brief {

class pet_card_brief : public pet_card::util::card_popup {
 public:
  pet_card_brief(int in_type, bool in_is_auto_remove);
  ~pet_card_brief() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;

  void on_stat_click() override;
  void on_ring_pet_overview_click() override;
  void on_hide_request() override { (void)hide_once(); }

  const std::shared_ptr<contents::card_brief::card_brief>& card() const { return card_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  void on_refresh_pos() override;

 private:
  double panel_x() const;

  std::optional<std::vector<int32_t>> pet_index_vec_;
  std::shared_ptr<contents::card_brief::card_brief> card_;
};

}  // namespace vesk::contents::pet::pet_card_brief
