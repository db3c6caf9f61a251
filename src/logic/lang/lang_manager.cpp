#include "logic/lang/lang_manager.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::lang {
namespace {

constexpr std::string_view k_trace_tag = "lang_manager";

const std::string& empty_text() {
  static const std::string empty;
  return empty;
}

// How a filled value ends, for the particle after it: a final consonant, a final ㄹ
// (which takes "로" as a vowel does), a vowel, or unknown (Latin letters, nothing).
enum class ending { consonant, rieul, vowel, unknown };

ending ending_of(std::string_view in_value) {
  std::size_t end = in_value.size();
  while (end > 0) {
    const auto c = static_cast<unsigned char>(in_value[end - 1]);
    if (c == '>') {  // a markup tag around the value ("<font ...>베리</font>")
      const auto open = in_value.rfind('<', end - 1);
      if (open == std::string_view::npos) return ending::unknown;
      end = open;
      continue;
    }
    if (c >= '0' && c <= '9') {
      // Read as a Korean number: 일 칠 팔 end in ㄹ; 이 사 오 구 in a vowel.
      if (c == '1' || c == '7' || c == '8') return ending::rieul;
      if (c == '2' || c == '4' || c == '5' || c == '9') return ending::vowel;
      return ending::consonant;
    }
    if (c < 0x80) {
      if (std::isalpha(c)) return ending::unknown;
      --end;  // spaces, quotes and other punctuation
      continue;
    }
    // The start of the last UTF-8 sequence.
    std::size_t lead = end - 1;
    while (lead > 0 && (static_cast<unsigned char>(in_value[lead]) & 0xC0) == 0x80) --lead;
    if (end - lead == 3) {
      const auto b0 = static_cast<unsigned char>(in_value[lead]);
      const auto b1 = static_cast<unsigned char>(in_value[lead + 1]);
      const auto b2 = static_cast<unsigned char>(in_value[lead + 2]);
      const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
      if (code >= 0xAC00 && code <= 0xD7A3) {
        const unsigned final_index = (code - 0xAC00) % 28;
        if (final_index == 0) return ending::vowel;
        return final_index == 8 ? ending::rieul : ending::consonant;
      }
    }
    return ending::unknown;
  }
  return ending::unknown;
}

// The paired particle forms a text writes after a name it fills ("을(를)"), with the
// form after a final consonant first and the form after a vowel second.
struct particle_pair {
  std::string_view written, after_consonant, after_vowel;
};
constexpr particle_pair k_pairs[] = {
    {"을(를)", "을", "를"}, {"를(을)", "을", "를"}, {"이(가)", "이", "가"},
    {"가(이)", "이", "가"}, {"은(는)", "은", "는"}, {"는(은)", "은", "는"},
    {"과(와)", "과", "와"}, {"와(과)", "과", "와"}, {"(으)로", "으로", "로"},
};

// Where the filled value at in_after is followed (past closing quotes) by a paired
// particle, keeps the one form that suits how the value ends.
void settle_particle(std::string& io_text, std::size_t in_after, std::string_view in_value) {
  std::size_t at = in_after;
  while (at < io_text.size() && (io_text[at] == '\'' || io_text[at] == '"')) ++at;
  const std::string_view rest = std::string_view(io_text).substr(at);
  for (const auto& p : k_pairs) {
    if (rest.substr(0, p.written.size()) != p.written) continue;
    const ending e = ending_of(in_value);
    if (e == ending::unknown) return;
    const bool vowel_form = e == ending::vowel || (e == ending::rieul && p.written == "(으)로");
    io_text.replace(at, p.written.size(), vowel_form ? p.after_vowel : p.after_consonant);
    return;
  }
}

// The key of a record: its "i" as text (a number is taken in decimal).
bool read_key(const nlohmann::json& in_record, std::string& out_key) {
  auto it = in_record.find(lang_manager::KEY_INDEX);
  if (it == in_record.end()) return false;
  if (it->is_string()) {
    out_key = it->get<std::string>();
    return true;
  }
  if (it->is_number_integer()) {
    out_key = it->dump();
    return true;
  }
  return false;
}

}  // namespace

lang_manager& lang_manager::getInstance() {
  static lang_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool lang_manager::set_lang(std::uint32_t in_type) {
  lang_type_ = in_type;
  if (in_type == lang_enum::LANG_KOR) load_table(common_lib::data::embed_data::get("lang_kr"));
  return true;
}

void lang_manager::load_table(std::string_view in_text) {
  nlohmann::json table;
  std::string error;
  if (!platform::parse_json(in_text, table, &error)) {
    platform::trace_warning(k_trace_tag, "onLoadedFile error : " + error);
    return;
  }
  if (!table.is_array()) {
    platform::trace_warning(k_trace_tag, "onLoadedFile error : the table is not an array");
    return;
  }
  // Ids are positions; the held texts are not emptied first, so a second load
  // writes over the same ids.
  if (data_.size() < table.size()) data_.resize(table.size());
  std::string key;
  for (std::size_t pos = 0; pos < table.size(); ++pos) {
    const auto& record = table[pos];
    if (!record.is_object()) continue;
    auto text = record.find(KEY_STR);
    data_[pos] = text != record.end() && text->is_string() ? text->get<std::string>() : std::string();
    if (read_key(record, key)) lang_enum::bind(key, static_cast<std::uint32_t>(pos));
  }
}

const std::string& lang_manager::get_text(std::uint32_t in_index) const {
  return in_index < data_.size() ? data_[in_index] : empty_text();
}

const std::string& lang_manager::get_text_using_str(std::string_view in_str) const {
  if (in_str.empty() || in_str == "-") return empty_text();
  int index = lang_enum::idx_using_str(in_str);
  if (index < 0) {
    platform::trace(k_trace_tag, std::string("no text for key : ") + std::string(in_str));
    return empty_text();
  }
  return get_text(static_cast<std::uint32_t>(index));
}

std::string lang_manager::fill(std::string_view in_text, std::initializer_list<std::string_view> in_values) {
  std::string out(in_text);
  std::size_t number = 0;
  for (std::string_view value : in_values) {
    const std::string placeholder = "{" + std::to_string(number++) + "}";
    if (auto at = out.find(placeholder); at != std::string::npos) {
      out.replace(at, placeholder.size(), value);
      settle_particle(out, at + value.size(), value);
    }
  }
  return out;
}

void lang_manager::clear() {
  lang_type_ = 0;
  data_.clear();
  lang_enum::clear();
}

}  // namespace vesk::logic::lang
