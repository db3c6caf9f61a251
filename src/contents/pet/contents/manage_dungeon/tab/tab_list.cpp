#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"

#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage_dungeon::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {

// One tab: the caption over the tab picture; cyan while selected.
class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0x00FFFF, 0x999999) {}
  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption) {
    auto out = platform::make_node<tab_item>(in_type);
    auto tex = in_atlas ? in_atlas->get_texture("manage/tab") : nullptr;
    out->construct(in_atlas, tex, tex, in_caption);
    texts::fit_placeholder(out->btn_.get(), in_atlas, tab_list::TAB_WIDTH, tab_list::TAB_HEIGHT);
    return out;
  }

 protected:
  void init_text(const std::string& in_caption) override {
    txt_ = kit::init_text(this, 0, 0, tab_list::TAB_WIDTH, tab_list::TAB_HEIGHT, 18, txt_color_normal_, texts::font(),
                          "center", "center");
    txt_->set_touchable(false);
    kit::set_text(txt_.get(), in_caption);
  }
};

}  // namespace

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const char* captions[] = {"PET_HAVE", "PET_ALL", "PET_DECK"};
  for (int t = TAB_HAVE; t <= TAB_DECK; ++t) {
    auto tab = tab_item::create(static_cast<unsigned>(t), in_atlas, lang.get_text_using_str(captions[t]));
    const double x = t * (TAB_WIDTH + 6);
    tab->set_x(static_cast<float>(x));
    add_item(tab);
    auto line = kit::init_img(this, in_atlas, "manage/tab_line", x + TAB_WIDTH + 2, 6);
    texts::fit_placeholder(line.get(), in_atlas, 2, TAB_HEIGHT - 12);
    lines_.push_back(line);
  }
}

bool tab_list::hide_deck() {
  if (lines_.size() > static_cast<std::size_t>(TAB_DECK)) kit::set_visible(lines_[TAB_DECK].get(), false);
  return hide_tab(TAB_DECK);
}

void tab_list::dispose() {
  if (is_disposed()) return;
  for (auto& line : lines_) line = kit::clear_img(line, false);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::manage_dungeon::tab
