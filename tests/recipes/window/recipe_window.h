#pragma once
// The window of the lobby-menu recipe: a panel with its own named title (RECIPE_WINDOW_TITLE,
// a named text of this program's own texts.tsv) and a close button, opened by the
// recipe's lobby menu (menu_recipe.h). Its kind is this program's POPUP_RECIPE_WINDOW.
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::test::recipes {

class recipe_window : public ui::popup::gpu::popup {
 public:
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  recipe_window(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<ui::util::gpu::text_button> btn_close_;
};

}  // namespace vesk::test::recipes
