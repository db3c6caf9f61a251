#pragma once
// A tabbed window opened on a tab: the show argument, an int, names the tab to open on
// (kept also when the show is refused, since the framework's later show carries none),
// else the kind's first tab. Each selection shows the page of that tab and hands it an
// empty info; the close is a text button that hides the window itself. A window that
// covers the current stage hides the stage's display while it is up. The tab asked for
// is forgotten when the window is disposed. A kind builds its frame with the tab_popup
// pieces and add_text_close, and adds what its opening does before the tab is chosen
// (on_open).
#include <any>
#include <memory>

#include "common_lib/stage/stage_manager.h"
#include "ui/common/close_once.h"
#include "ui/common/part_abstract.h"
#include "ui/common/tab/tab_popup.h"

namespace vesk::ui::common::tab {

template <class Tabs, class Part = part_abstract>
class tab_window : public tab_popup<Tabs, Part> {
  using base = tab_popup<Tabs, Part>;

 public:
  bool show(const std::any& in_arg = {}) override {
    if (const auto* tab = std::any_cast<int>(&in_arg)) requested_tab_ = *tab;
    if (!base::show(in_arg)) return false;
    on_open();
    if (this->tab_list_) (void)this->tab_list_->reset(requested_tab_ < 0 ? first_tab_ : requested_tab_);
    if (covers_stage_) (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
    return true;
  }
  bool hide(bool in_use_tween = true) override {
    if (!base::hide(in_use_tween)) return false;
    if (covers_stage_) (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
    return true;
  }
  bool on_close() override { return hide_once(*this, this->did_click_); }
  void dispose() override {
    if (this->is_disposed()) return;
    requested_tab_ = -1;
    base::dispose();
  }

  std::shared_ptr<Part> page(int in_type) const { return this->part(in_type); }
  const std::shared_ptr<Part>& current_page() const { return this->current_part(); }
  int requested_tab() const { return requested_tab_; }
  // This window's close, the text button.
  const std::shared_ptr<util::gpu::text_button>& btn_close() const { return this->btn_text_close(); }

 protected:
  // in_covers_stage: the current stage is not drawn while the window is up.
  tab_window(int in_type, bool in_is_auto_remove, int in_first_tab, bool in_covers_stage = false)
      : base(in_type, in_is_auto_remove), first_tab_(in_first_tab), covers_stage_(in_covers_stage) {}
  // After the popup has shown and before the tab is chosen.
  virtual void on_open() {}
  void on_select(int in_type) override { (void)show_page(in_type); }
  // Shows the page of the tab with an empty info and answers it; null, and nothing
  // changes, for a negative tab or one without a page.
  std::shared_ptr<Part> show_page(int in_type) {
    auto next = this->select_part(in_type);
    if (next) next->set_info(std::any());
    return next;
  }

 private:
  int first_tab_;
  bool covers_stage_;
  int requested_tab_ = -1;
};

}  // namespace vesk::ui::common::tab
