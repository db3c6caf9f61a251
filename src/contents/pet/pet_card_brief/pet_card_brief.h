#pragma once
// The brief pet card (popup kind 46), opened with {pet_index, show_type, pet_index_vec}:
// a brief card in show mode, arrows that walk the given list or the show type's list,
// and the pet stat panel beside the card. Built on each show and disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contents/pet/pet_card/util/util_show_type.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::common {
class page_arrow;
}
namespace vesk::contents::pet::contents {
class stat;
namespace card_brief {
class card_brief;
}
}  // namespace vesk::contents::pet::contents

namespace vesk::contents::pet::pet_card_brief {

class pet_card_brief : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double PANEL_GAP = 12;
  static constexpr double ARROW_ROOM = 70;

  pet_card_brief(int in_type, bool in_is_auto_remove);
  ~pet_card_brief() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void dispose() override;

  void on_arrow(int in_position);
  void on_stat_click();
  void on_ring_pet_overview_click();
  void on_hide_request();

  int32_t pet_index() const { return pet_index_; }
  int32_t show_type() const { return show_type_; }
  const pet_card::util::util_show_type& show_list() const { return util_show_type_; }
  const std::shared_ptr<contents::card_brief::card_brief>& card() const { return card_; }
  const std::shared_ptr<contents::stat>& stat_panel() const { return stat_; }
  // The ring pet panel of the pet; null until its button is first pressed.
  const std::shared_ptr<platform::display_object_container>& ring_pet_overview() const { return ring_pet_overview_; }
  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  double group_width() const { return group_width_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;

 private:
  void refresh_arrows();
  double panel_x() const;
  void on_refresh_pos();
  void listen_after_show();

  int32_t pet_index_ = -1;
  int32_t show_type_ = -1;
  std::optional<std::vector<int32_t>> pet_index_vec_;
  pet_card::util::util_show_type util_show_type_;
  std::shared_ptr<contents::card_brief::card_brief> card_;
  std::shared_ptr<contents::stat> stat_;
  std::shared_ptr<platform::display_object_container> ring_pet_overview_;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  std::vector<platform::listener_handle> child_listeners_;
  std::vector<platform::listener_handle> show_listeners_;
};

}  // namespace vesk::contents::pet::pet_card_brief
