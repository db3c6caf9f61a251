#pragma once
// The album item popup (kind 122): one item of the equipment album, named by its album
// index, as the heroine's owned-item card (the popup is the card's size), with the set effect button for SET items and
// the reinforcement button. It redraws on "refresh_item" for its album index and closes at once when the index holds no
// item. The album page popup (kind 123) derives from it.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}
namespace vesk::contents::equipment::ui::contents {
class equipment_content_have;
}

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_album : public screen_popup {
 public:
  static constexpr int GRADE_SET = 4;

  equipment_brief_album(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  int32_t album_index() const { return album_index_; }
  const std::shared_ptr<logic::info::equipment_info>& shown_item() const { return item_; }
  const std::shared_ptr<contents::equipment_content_have>& card_have() const { return card_have_; }
  const std::shared_ptr<platform::button>& btn_set() const { return btn_set_; }
  const std::shared_ptr<platform::button>& btn_reinforcement() const { return btn_reinforcement_; }
  int refresh_count() const { return refresh_count_; }
  void click_set();
  void click_reinforcement();

 protected:
  void init_contents() override;
  // The card, the buttons and the close button, without finishing the build.
  void build_contents();
  // The show argument; false when it names nothing.
  virtual void take_arg(const std::any& in_arg);
  virtual bool refresh_contents();
  virtual void on_refresh_item(int32_t in_index);
  // The equipment index the set effect button is for.
  virtual int32_t shown_equipment_index() const;
  // Fills the owned card with an album item; false without one.
  bool show_have(const std::shared_ptr<logic::info::equipment_info>& in_item);

  int32_t album_index_ = -1;
  int refresh_count_ = 0;
  std::shared_ptr<logic::info::equipment_info> item_;
  std::shared_ptr<contents::equipment_content_have> card_have_;
  std::shared_ptr<platform::button> btn_set_;
  std::shared_ptr<platform::button> btn_reinforcement_;

 private:
  platform::listener_handle item_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
