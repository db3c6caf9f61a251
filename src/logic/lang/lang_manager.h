#pragma once
// The Korean text table: loaded once from the embedded "lang_kr" table when the
// game manager starts, then answers texts by id (lang_enum members) or by key.
// A process-wide singleton that lives for the whole run; clear() is for tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::logic::lang {

class lang_manager {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_STR = "s";

  static lang_manager& getInstance();

  // Stores the language type; type 0 (Korean) loads its table at once. Other
  // types have no table and leave the held texts as they are. Always true.
  bool set_lang(std::uint32_t in_type);
  // Loads a table text of the same form as the embedded one (byte-order mark
  // allowed). A text that does not decode is traced and changes nothing.
  void load_table(std::string_view in_text);

  // The text held at that id; "" when none is held there.
  [[nodiscard]] const std::string& get_text(std::uint32_t in_index) const;
  // The text of the record carrying that key. "" for "" and "-" (the tables'
  // "none") and for a key no record carries; an unknown key is traced.
  [[nodiscard]] const std::string& get_text_using_str(std::string_view in_str) const;

  std::uint32_t lang_type() const { return lang_type_; }
  // Number of positions of the loaded table (held or not).
  std::size_t size() const { return data_.size(); }

  // Replaces the first occurrence of "{0}", then of "{1}", ... with the values
  // in order, each in the text as it stands after the previous replacement. A
  // placeholder that occurs twice is filled only where it first occurs. A paired
  // particle right after a filled value ("{0}을(를)", "{0}(으)로") keeps the one form
  // that follows the value's last syllable (or digit, read in Korean); after a value
  // that ends otherwise (Latin letters) it stays as written.
  static std::string fill(std::string_view in_text, std::initializer_list<std::string_view> in_values);

  // Forgets every text and key and sets the language type back to 0 (tests).
  void clear();

 private:
  lang_manager() = default;

  std::uint32_t lang_type_ = 0;
  std::vector<std::string> data_;
};

}  // namespace vesk::logic::lang
