#pragma once
// The expeditions page (tab 3): the four expedition cards. While shown the background
// expedition timer ticks every second; hiding and disposing put it back to its default
// period. Expedition and party changes refresh the cards concerned. Owned by the
// selection popup.
#include <memory>

#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::dungeon::ui::dungeon_select::expedition {

class dungeon_select_expedition : public list_page_abstract {
 public:
  static std::shared_ptr<dungeon_select_expedition> create(int in_type,
                                                           std::shared_ptr<platform::texture_atlas> in_atlas);
  void show() override;
  void hide() override;
  void dispose() override;

 protected:
  dungeon_select_expedition(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : list_page_abstract(in_type, std::move(in_atlas), 14, 525) {}
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      const std::shared_ptr<platform::display_object_container>& in_viewport) override;

 private:
  void on_refresh_party(const platform::common_event& in_event);

  platform::listener_handle party_listener_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition
