/*
 * Picks the language text of a particle by the kind of word before it, and pads stage numbers with
 * zeros. For a number, get_name_sub_type_using_num() gives the kind to pass on; kind 1 takes the
 * second text of a pair, any other value the first.
 */
#include "logic/util/util_lang.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::logic::util {

namespace {
std::string text(std::uint32_t in_id) { return lang::lang_manager::getInstance().get_text(in_id); }
}  // namespace

int util_lang::get_name_sub_type_using_num(int64_t in_n) {
  int64_t d = in_n % 10;
  return d == 2 || d == 4 || d == 5 || d == 9 ? 1 : 0;
}

std::string util_lang::str_name_sub_type1(int in_kind) {
  return text(in_kind == 1 ? lang::lang_enum::NAME_SUB_2 : lang::lang_enum::NAME_SUB_1);
}
std::string util_lang::str_name_sub_type2(int in_kind) {
  return text(in_kind == 1 ? lang::lang_enum::NAME_SUB_4 : lang::lang_enum::NAME_SUB_3);
}
std::string util_lang::str_name_sub_type3(int in_kind) {
  return text(in_kind == 1 ? lang::lang_enum::NAME_SUB_6 : lang::lang_enum::NAME_SUB_5);
}

// 42 becomes 000042; a number of six or more digits comes back unpadded.
std::string util_lang::str_stage(int64_t in_stage) {
  std::string n = std::to_string(in_stage);
  if (in_stage < 10) return "00000" + n;
  if (in_stage < 100) return "0000" + n;
  if (in_stage < 1000) return "000" + n;
  if (in_stage < 10000) return "00" + n;
  if (in_stage < 100000) return "0" + n;
  return n;
}

}  // namespace vesk::logic::util
