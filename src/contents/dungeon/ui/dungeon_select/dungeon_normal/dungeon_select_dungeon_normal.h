#pragma once
// The normal dungeons page (tab 1): the four cards of the replayable dungeons and,
// while server contents are available, the shared free-entry counter (otherwise a note).
// Each show asks the server for the counter; its answers refresh the visible cards while
// the page is shown. Owned by the selection popup.
#include <memory>

#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {
class free_count;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal {

class dungeon_select_dungeon_normal : public list_page_abstract {
 public:
  static std::shared_ptr<dungeon_select_dungeon_normal> create(int in_type,
                                                               std::shared_ptr<platform::texture_atlas> in_atlas);
  void show() override;
  void hide() override;
  bool set_info(const std::any& in_data) override;
  const std::shared_ptr<obj::free_count::free_count>& counter() const { return free_count_; }
  const std::shared_ptr<platform::text_field>& txt_note() const { return txt_note_; }
  void dispose() override;

 protected:
  dungeon_select_dungeon_normal(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      const std::shared_ptr<platform::display_object_container>& in_viewport) override;

 private:
  std::shared_ptr<platform::text_field> txt_note_;
  std::shared_ptr<obj::free_count::free_count> free_count_;
  platform::listener_handle pool_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal
