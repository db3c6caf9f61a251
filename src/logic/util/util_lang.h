#pragma once
// The Korean particle that follows a name or a number (은/는, 이/가, 을/를) and the
// six-digit stage text. Kind 0: the word ends in a consonant; 1: in a vowel.
#include <cstdint>
#include <string>

namespace vesk::logic::util {

class util_lang {
 public:
  // From the last digit: 2, 4, 5 and 9 are read with a final vowel.
  static int get_name_sub_type_using_num(int64_t in_n);
  static std::string str_name_sub_type1(int in_kind);
  static std::string str_name_sub_type2(int in_kind);
  static std::string str_name_sub_type3(int in_kind);
  static std::string str_stage(int64_t in_stage);
};

}  // namespace vesk::logic::util
