#pragma once
// A bonus ratio as the rebirth windows show it: a percentage with one decimal at most
// (0.2 -> "20", 0.125 -> "12.5", 0.1234 -> "12.3").
#include <string>

namespace vesk::contents::rebirth::ui {

std::string percent_text(double in_ratio);

}  // namespace vesk::contents::rebirth::ui
