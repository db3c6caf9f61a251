#pragma once
// The inside of a special dungeon card: the dungeon's name, its best stage, the
// dungeon's own party with the button that changes it (its first showing gives the
// dungeon a copy of the main party), one line of description and the enter button, which leaves for the dungeon like
// the tower page does. The bolteron and time attack contents give their game type and text, and register
// their card (card_registry.h) from their own source. Owned by the special card; disposed when the card
// changes dungeon or clears.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {
class item;
}
namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {
class party_overview;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

class contents_abstract : public platform::display_object_container {
 public:
  // The name the dungeon window joins the cards' party buttons by, which their taps run.
  static constexpr const char* PARTY_JOIN = "special_party";
  int32_t dungeon_index() const { return dungeon_index_; }
  virtual bool set_info();
  void on_enter();
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<obj::party_overview::party_overview>& party() const { return party_; }
  const std::shared_ptr<platform::text_field>& txt_best() const { return txt_best_; }
  void dispose() override;

 protected:
  contents_abstract(std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner, int32_t in_dungeon_index);
  // Two-step construction so that the button may hold a weak handle.
  void construct();
  virtual int game_type() const = 0;
  virtual uint32_t desc_key() const = 0;
  // The line under the name: the dungeon's record, in the words its own screen uses.
  virtual std::string best_text() const = 0;
  // A dungeon's own refusal of the entry, with whatever it shows instead; false lets the
  // shared checks run.
  virtual bool refuse_enter() { return false; }

  std::shared_ptr<platform::texture_atlas> atlas_;
  item* owner_;

 private:
  int32_t dungeon_index_;
  bool did_click_ = false;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_best_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<obj::party_overview::party_overview> party_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
