#pragma once
// The panel of the pet choice windows: background, title, description, a close button
// that sends "event_hide", and the pet grid under its sort control. The concrete panel
// names the pets and the title. Owned by its popup.
#include <memory>
#include <string>

#include "contents/pet/contents/pet_grid/grid_page.h"
#include "contents/pet/contents/pet_grid/item.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::pet_grid {

class choice_panel : public grid_page {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  // The holding window's join of a pet's tile, given the tapped pet (tapped_pet).
  static constexpr const char* TILE_JOIN = "pet_tile";
  static constexpr double PANEL_WIDTH = WIDTH + 40;
  static constexpr double PANEL_HEIGHT = 620;

  void init_etc() override;
  void close();
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  using grid_page::grid_page;
  void init() override;
  // Four whole rows of tiles, their gaps and the margins above and below them.
  double list_height() const override { return 4 * (item::SIZE + list::GAP) + list::GAP; }
  void set_title(const std::string& in_title);

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::pet::contents::pet_grid
