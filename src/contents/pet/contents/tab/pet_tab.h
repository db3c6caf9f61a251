#pragma once
// A tab of the pet panels whose one atlas picture serves both states: Self gives the
// picture (FACE), the size (WIDTH, HEIGHT) and the caption's colour while selected
// (COLOR_ON); the caption is grey otherwise, 18 px, centred over the tab. Without the art
// the stand-in takes the tab's size. Owned by its tab bar.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::tab {

template <class Self>
class pet_tab : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr uint32_t COLOR_OFF = 0x999999;

  static std::shared_ptr<Self> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                      const std::string& in_caption) {
    auto out = platform::make_node<Self>(in_type);
    auto tex = in_atlas ? in_atlas->get_texture(Self::FACE) : nullptr;
    out->construct(in_atlas, tex, tex, in_caption);
    ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, Self::WIDTH, Self::HEIGHT);
    return out;
  }

 protected:
  explicit pet_tab(unsigned in_type) : tab_btn_abstract(in_type, Self::COLOR_ON, COLOR_OFF) {}
  void init_text(const std::string& in_caption) override {
    using kit = ::vesk::ui::util::gpu::util;
    txt_ = kit::init_text(this, 0, 0, Self::WIDTH, Self::HEIGHT, 18, txt_color_normal_,
                          ::vesk::ui::popups::popups_util::font(), "center", "center");
    txt_->set_touchable(false);
    kit::set_text(txt_.get(), in_caption);
  }
};

}  // namespace vesk::contents::pet::contents::tab
