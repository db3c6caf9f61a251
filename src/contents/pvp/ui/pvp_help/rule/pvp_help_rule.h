#pragma once
// The arena help's rule tab: the rules and the score changes, with their values
// highlighted. Its texts are made once, while it is built. Owned by the help popup.
#include <memory>
#include <string>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pvp::ui::pvp_help::rule {

class pvp_help_rule : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 840;
  static constexpr const char* HIGHLIGHT = "00FFFF";

  static std::shared_ptr<pvp_help_rule> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The two bodies: the rules (seven lines) and the score changes (six lines).
  static std::string desc2();
  static std::string desc3();
  const std::shared_ptr<platform::text_field>& txt_rule_title() const { return txt_rule_title_; }
  const std::shared_ptr<platform::text_field>& txt_rule() const { return txt_rule_; }
  const std::shared_ptr<platform::text_field>& txt_score_title() const { return txt_score_title_; }
  const std::shared_ptr<platform::text_field>& txt_score() const { return txt_score_; }
  void dispose() override;

 protected:
  pvp_help_rule(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;

 private:
  std::shared_ptr<platform::text_field> txt_rule_title_;
  std::shared_ptr<platform::text_field> txt_rule_;
  std::shared_ptr<platform::text_field> txt_score_title_;
  std::shared_ptr<platform::text_field> txt_score_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::rule
