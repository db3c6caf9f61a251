#pragma once
// The base of the pet choice list windows (kinds 66 and 134): loads the "pet_choice"
// atlas behind the loading circle, builds its panel centred below the top bar, then the
// panel's grid and sort control, and closes once on the panel's "event_hide". Made on
// show, disposed after hiding.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::pet::contents::pet_grid {
class choice_panel;
}

namespace vesk::contents::pet::pet_choice {

class choice_popup_abstract : public ::vesk::ui::popup::gpu::popup {
 public:
  ~choice_popup_abstract() override;
  void close();
  void dispose() override;

 protected:
  choice_popup_abstract(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  virtual std::shared_ptr<contents::pet_grid::choice_panel> make_panel() = 0;
  // The window a tap on a pet's tile of the panel opens.
  virtual unsigned tile_opens() const = 0;

  std::shared_ptr<contents::pet_grid::choice_panel> panel_;

 private:
  platform::listener_handle hide_listener_;
};

}  // namespace vesk::contents::pet::pet_choice
