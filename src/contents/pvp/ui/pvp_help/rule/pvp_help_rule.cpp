/*
 * Shows the arena rules and the score changes as two titled text blocks. desc2 and desc3 assemble
 * the blocks from language texts, filling in ring names and the score constants of pvp_enum, so
 * the help follows those values without edits here. init places the blocks and sets their texts
 * once; nothing in this class fills them again later.
 */
#include "contents/pvp/ui/pvp_help/rule/pvp_help_rule.h"

#include <utility>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/info/unit_equipment_info.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help::rule {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using ring = ::vesk::obj::unit::info::unit_equipment_info;

// Wraps a text in HTML markup with the highlight colour, so the field that shows it has to read
// markup.
std::string lit(const std::string& in_text) { return kit::str_html_text(in_text, pvp_help_rule::HIGHLIGHT); }
std::string pair_text(const std::string& in_a, const std::string& in_b) { return "'" + in_a + "', '" + in_b + "'"; }
// Meant for zero or more: the plus is always written, and a negative score would bring its own
// minus after it.
std::string gain(int32_t in_score) { return "+" + std::to_string(in_score); }
}  // namespace

pvp_help_rule::pvp_help_rule(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(in_type, std::move(in_atlas)) {}

std::shared_ptr<pvp_help_rule> pvp_help_rule::create(int in_type,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_help_rule>(in_type, in_atlas);
  out->construct();
  return out;
}

std::string pvp_help_rule::desc2() {
  auto& equipment = ::vesk::contents::equipment::api::screens();
  // The two names are quoted and joined first and highlighted later as one piece, so the quotes
  // and the comma take the colour too.
  const std::string rings = pair_text(equipment.get_equipment_name(ring::INDEX_RING_REVIVAL),
                                      equipment.get_equipment_name(ring::INDEX_RING_LIVE_WATER));
  // The array order is the order on screen, and it need not follow the numbers in the key names.
  const std::string lines[] = {
      texts::text(lang_enum::PVP_NORMAL_DESC_3) + lit(texts::text(lang_enum::PVP_NORMAL_DESC_3_1)),
      lang_manager::fill(texts::text(lang_enum::PVP_NORMAL_DESC_4), {lit(rings)}),
      lang_manager::fill(texts::text(lang_enum::PVP_NORMAL_DESC_5), {lit(texts::text(lang_enum::SKILL_ACTIVE))}),
      lang_manager::fill(texts::text(lang_enum::PVP_NORMAL_DESC_6),
                         {lit(pair_text(texts::text(lang_enum::BUFF_DOLL), texts::text(lang_enum::ANIMAL_TITLE)))}),
      texts::text(lang_enum::PVP_NORMAL_DESC_13),
      texts::text(lang_enum::PVP_NORMAL_DESC_14),
      texts::text(lang_enum::PVP_NORMAL_DESC_15)};
  std::string out;
  // The line break goes before a line, and only once out holds something, so "A" and "B" give
  // "A\nB" with no break at either end. Empty texts at the start therefore leave no blank line.
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

std::string pvp_help_rule::desc3() {
  using rules = ::vesk::contents::pvp::logic::pvp_enum;
  // Only the win gets a plus sign; the loss is printed as stored. A win of 10 and a loss of -5
  // would read "+10" and "-5". The order matters: the win fills the template's first slot, the
  // loss its second.
  auto change = [](uint32_t in_key, int32_t in_win, int32_t in_lose) {
    return lang_manager::fill(texts::text(in_key), {lit(gain(in_win)), lit(std::to_string(in_lose))});
  };
  // The first line is filled twice: the default score goes into the SCORE text, and that
  // highlighted result goes into the rule sentence.
  const std::string lines[] = {
      lang_manager::fill(
          texts::text(lang_enum::PVP_NORMAL_DESC_7),
          {lit(lang_manager::fill(texts::text(lang_enum::SCORE), {std::to_string(rules::DEFAULT_SCORE)}))}),
      texts::text(lang_enum::PVP_NORMAL_DESC_8),
      change(lang_enum::PVP_NORMAL_DESC_9, rules::SCORE_WIN_TO_HIGH_RANK, rules::SCORE_LOSE_TO_HIGH_RANK),
      change(lang_enum::PVP_NORMAL_DESC_10, rules::SCORE_WIN_TO_LOW_RANK, rules::SCORE_LOSE_TO_LOW_RANK),
      change(lang_enum::PVP_NORMAL_DESC_11, rules::SCORE_WIN_TO_SAME_RANK, rules::SCORE_LOSE_TO_SAME_RANK),
      texts::text(lang_enum::PVP_NORMAL_DESC_12)};
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// The layout is fixed: titles at 0 and 244, bodies from 36 to 236 and from 280 to 460. A longer
// rule text doesn't push the score block down, so added lines need these numbers changed. With the
// part at y 140 in the help window, the last box ends at 600 of its 640.
void pvp_help_rule::init() {
  const std::string font = texts::font();
  txt_rule_title_ = kit::init_text(this, 0, 0, WIDTH, 30, 22, 0xF2DB90, font, "left", "center");
  kit::set_text(txt_rule_title_.get(), texts::text(lang_enum::PVP_NORMAL_RULE));
  txt_rule_ = kit::init_text(this, 10, 36, WIDTH - 20, 200, 17, 0xFFFFFF, font, "left", "top", true);
  kit::set_text(txt_rule_.get(), desc2());
  txt_score_title_ = kit::init_text(this, 0, 244, WIDTH, 30, 22, 0xF2DB90, font, "left", "center");
  kit::set_text(txt_score_title_.get(), texts::text(lang_enum::PVP_NORMAL_SCORE));
  txt_score_ = kit::init_text(this, 10, 280, WIDTH - 20, 180, 17, 0xFFFFFF, font, "left", "top", true);
  kit::set_text(txt_score_.get(), desc3());
}

void pvp_help_rule::dispose() {
  // The fields are released once, before the base part; a second call returns here.
  if (is_disposed()) return;
  txt_rule_title_ = kit::clear_text(txt_rule_title_);
  txt_rule_ = kit::clear_text(txt_rule_);
  txt_score_title_ = kit::clear_text(txt_score_title_);
  txt_score_ = kit::clear_text(txt_score_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_help::rule
