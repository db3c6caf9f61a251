#pragma once
// The hero card's tab bar (level-up, reinforcement) and its tabs: a transparent button
// under a caption that brightens and a check mark shown while selected. A tap also
// moves the reinforcement tutorial on. Owned by the hero card.
#include <memory>
#include <string>
#include <vector>

#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::equipment::ui::hero::card {

class tab_item : public ::vesk::ui::common::tab::tab_btn_abstract {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 44;
  static constexpr int TUTORIAL_REINFORCEMENT = 50;

  static std::shared_ptr<tab_item> create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_caption);
  // What a tap runs.
  void onClick() override;

 protected:
  explicit tab_item(unsigned in_type) : tab_btn_abstract(in_type, 0xFFFFFF, 0x8C8C96) {}
  void init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void init_text(const std::string& in_caption) override;
};

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_LEVELUP = 0;
  static constexpr int TAB_REINFORCEMENT = 1;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::equipment::ui::hero::card
