#pragma once
// A tab of a feature home's manage panel: the atlas pictures "tab" and "tab_on" of the
// feature's folder (a stand-in of the nominal size without the art), a centred caption,
// and a tap that also moves the feature's tutorial on while it plays.
#include <memory>
#include <string>

#include "ui/common/tab/tab_btn_abstract.h"

namespace vesk::ui::common::tab {

class manage_tab : public tab_btn_abstract {
 public:
  struct style {
    std::string folder;  // "manage/", with the slash
    double width = 0;
    double height = 0;
    double caption_size = 18;
    // The tutorials a tap moves on (from, to).
    int tutorial_from = -1;
    int tutorial_to = -1;
  };

  // A tab of the type captioned in_caption, built on the atlas.
  static std::shared_ptr<manage_tab> create(unsigned in_type, style in_style,
                                            const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            const std::string& in_caption);
  const style& look() const { return style_; }
  // The tab the tutorials point at waits for this tap.
  void click() { onClick(); }

 protected:
  manage_tab(unsigned in_type, style in_style)
      : tab_btn_abstract(in_type, 0xFFFFFF, 0xB1A280), style_(std::move(in_style)) {}
  // Builds the button and the caption; the kinds call it from their create.
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_caption);
  void init_text(const std::string& in_caption) override;
  void onClick() override;

 private:
  style style_;
};

}  // namespace vesk::ui::common::tab
