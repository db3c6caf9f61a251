#pragma once
// The reset items tab of the PvP window: four sub tabs (all, pet reset, equipment resets,
// ring snipers), the blood-tear services of the equipment and pet features scrolling
// sideways, and the blood-tear balance (a touch opens popup 131). The first showing
// selects "all"; the rows depend on nothing of the player's, so a purchase rebuilds
// nothing. Owned by the PvP window.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::ui::common::blood_tear {
class blood_tear_count;
}

namespace vesk::contents::pvp::ui::pvp_select::reset_obj {

class tab_list;

class pvp_select_reset_obj : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1110;
  static constexpr double LIST_HEIGHT = 340;
  static std::shared_ptr<pvp_select_reset_obj> create(int in_type,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool refresh() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;

  int select_tab() const { return select_tab_; }
  const std::shared_ptr<tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count>& blood_tear() const {
    return blood_tear_count_;
  }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  using part_abstract::part_abstract;
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_select(int in_type);
  void make_list();

  int select_tab_ = -1;
  std::shared_ptr<tab_list> tab_;
  std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count> blood_tear_count_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle tab_listener_;
  platform::listener_handle wallet_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj
