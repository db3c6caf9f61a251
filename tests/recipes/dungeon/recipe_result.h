#pragma once
// The result window of the side-dungeon recipe: the dungeon's name over its play count and a
// button that leaves the dungeon for the lobby. Its show argument is the json
// {"dungeon_index": id}. Its kind is this program's POPUP_RECIPE_RESULT.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::test::recipes::dungeon {

class recipe_result : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_plays() const { return txt_plays_; }
  const std::shared_ptr<ui::util::gpu::text_button>& btn_leave() const { return btn_leave_; }

 protected:
  recipe_result(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool refresh() override;

 private:
  int32_t dungeon_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_plays_;
  std::shared_ptr<ui::util::gpu::text_button> btn_leave_;
};

}  // namespace vesk::test::recipes::dungeon
