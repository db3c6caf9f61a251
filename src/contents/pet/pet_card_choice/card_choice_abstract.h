#pragma once
// The base of the pet choice cards (kinds 67 and 135), opened with a pet index: the brief
// pet card in a choice mode (model, stars, skill, star abilities, its choose button), the
// pet stat panel and the ring-pet overview beside it, made on the first tap of their
// buttons, on the "pet_pick" atlas. A pet index without a pet-table row closes it at once.
// While shown it re-centres on "refresh_pos". The card's mode says what choosing does.
// Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::pet::contents {
class stat;
namespace card_brief {
class card_brief;
}
}  // namespace vesk::contents::pet::contents

namespace vesk::contents::pet::pet_card_choice {

class card_choice_abstract : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double PANEL_GAP = 12;

  ~card_choice_abstract() override;
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  // The choose button's tap; ignored once a choice was made.
  virtual void on_choose() = 0;
  void on_stat_click();
  void on_ring_pet_overview_click();
  void close();
  void dispose() override;

  int32_t pet_index() const { return pet_index_; }
  bool is_chosen() const;
  const std::shared_ptr<contents::card_brief::card_brief>& card() const { return card_; }
  const std::shared_ptr<contents::stat>& stat_panel() const { return stat_; }
  // The ring pet overview of the pet; null until its button is first pressed.
  const std::shared_ptr<platform::display_object_container>& ring_pet_overview() const { return ring_pet_overview_; }
  // The card's name line and choose button.
  const std::shared_ptr<platform::text_field>& txt_name() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_choose() const;

 protected:
  card_choice_abstract(int in_type, bool in_is_auto_remove, int in_card_mode);
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  bool add_event() override;
  bool remove_event() override;

  int32_t pet_index_ = -1;
  std::shared_ptr<contents::card_brief::card_brief> card_;

 private:
  double panel_x() const;
  void on_refresh_pos();

  int card_mode_;
  std::shared_ptr<contents::stat> stat_;
  std::shared_ptr<platform::display_object_container> ring_pet_overview_;
  std::vector<platform::listener_handle> child_listeners_;
  platform::listener_handle pos_listener_;
};

}  // namespace vesk::contents::pet::pet_card_choice
