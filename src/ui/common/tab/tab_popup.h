#pragma once
// A popup of tabbed parts: a tab list whose selection shows the part of that tab, a title
// line and the close button at the top right. A kind builds its frame with add_title,
// add_tabs, add_part and add_close (or add_text_close), says what a selection does beyond
// showing its part (on_select) and what closing does besides hiding (on_close).
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/event_dispatcher.h"
#include "ui/common/tab/tab_parts.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class part_abstract;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::common::tab {

class tab_popup_base : public popup::gpu::popup {
 public:
  ~tab_popup_base() override;
  // The tab a show argument asks for: any number (an int, an unsigned, a double or a JSON
  // number); -1 for anything else.
  static int tab_of(const std::any& in_arg);
  // The close button: hides the popup once; true when this press closed it.
  virtual bool on_close();
  void dispose() override;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<util::gpu::text_button>& btn_text_close() const { return btn_text_close_; }

 protected:
  tab_popup_base(int in_type, bool in_is_auto_remove);
  // Where the title sits and how it reads: x in from each side of the popup unless a
  // width is given, centred unless align says otherwise.
  struct title_style {
    double x = 20;
    double y = 12;
    double height = 40;
    int size = 26;
    std::uint32_t color = 0xFFFFFF;
    bool outlined = true;
    double width = 0;
    const char* align = "center";
  };
  // The title across the popup, in_width wide, reading in_text; white letters outlined
  // in black unless in_style says otherwise.
  void add_title(double in_width, const std::string& in_text, const title_style& in_style);
  void add_title(double in_width, const std::string& in_text) { add_title(in_width, in_text, title_style{}); }
  // The close button at in_x, in_y.
  void add_close(double in_x, double in_y);
  // The close as a text button without caption at in_x, in_y, 56 px square while its
  // picture is a stand-in; a press reaches on_close.
  void add_text_close(double in_x, double in_y);
  // From now until disposed or stop_tabs, in_tabs's selections reach on_select.
  void listen_tabs(platform::event_dispatcher& in_tabs, const std::string& in_event);
  void stop_tabs() { tab_listener_.reset(); }
  virtual void on_select(int in_type) = 0;

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<util::gpu::text_button> btn_text_close_;

 private:
  platform::listener_handle tab_listener_;
};

// The tab list of kind Tabs (made by Tabs::create from the atlas, selecting through
// Tabs::EVENT_SELECT) and the parts, of kind Part, by tab type.
template <class Tabs, class Part = part_abstract>
class tab_popup : public tab_popup_base {
 public:
  std::shared_ptr<Part> part(int in_type) const { return parts_.part(in_type); }
  const std::shared_ptr<Part>& current_part() const { return parts_.current(); }
  const std::shared_ptr<Tabs>& tabs() const { return tab_list_; }
  void dispose() override {
    if (is_disposed()) return;
    parts_.clear();
    tab_list_ = util::gpu::util::clear_sprite(tab_list_);
    tab_popup_base::dispose();
  }

 protected:
  using tab_popup_base::tab_popup_base;
  // The tab list on the group at in_x, in_y; its selections reach on_select from now, or
  // from listen_tab_list when in_listen is false.
  void add_tabs(double in_x, double in_y, bool in_listen = true) {
    tab_list_ = Tabs::create(atlas_);
    tab_list_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    group_->add_child(tab_list_);
    if (in_listen) listen_tab_list();
  }
  void listen_tab_list() {
    if (tab_list_) listen_tabs(*tab_list_, Tabs::EVENT_SELECT);
  }
  // The part of tab in_type on the group at in_x, in_y, hidden until its tab is chosen;
  // a null part is left out.
  void add_part(int in_type, std::shared_ptr<Part> in_part, double in_x, double in_y) {
    if (Part* placed = place_part(in_type, std::move(in_part), in_x, in_y)) placed->hide();
  }
  // As add_part, but the part is only made invisible: its own hide, which may do more
  // (drop listeners, start a timer), first runs when another tab takes its place.
  Part* place_part(int in_type, std::shared_ptr<Part> in_part, double in_x, double in_y) {
    if (!in_part) return nullptr;
    Part* placed = in_part.get();
    in_part->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    in_part->set_visible(false);
    group_->add_child(in_part);
    parts_.add(in_type, std::move(in_part));
    return placed;
  }
  // Lets every part finish its building once the popup is complete, in tab order.
  void init_parts() {
    for (const auto& [type, p] : parts_.all()) p->init_etc();
  }
  // Shows the part of the tab and answers it; null for a tab without one.
  std::shared_ptr<Part> select_part(int in_type) { return parts_.select(in_type); }

  std::shared_ptr<Tabs> tab_list_;
  tab_parts<Part> parts_;
};

}  // namespace vesk::ui::common::tab
